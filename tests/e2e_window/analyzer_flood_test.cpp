// The port analyzer on a pseudo terminal that sends as fast as the kernel takes it, under
// openbox: a click on Quit (a real pointer click through the X server, queued behind whatever
// the flood brings) closes the window, and what it showed is the stream without a gap.
#include <gtest/gtest.h>
#include <poll.h>

#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>
#include <QWindow>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <thread>

#include "gui/gui_test_support.h"
#include "gui/widgets/stream_view.h"
#include "gui/windows/port_analyzer_window.h"
#include "platform/serial/qt_serial_device.h"
#include "platform_serial/pty_pair.h"
#include "window_manager_session.h"
#include "x_session.h"

namespace tessaron {
namespace {

// Numbered lines, "00000042\r\n": a lost or doubled byte shows as a break in the count.
class Flood {
public:
    explicit Flood(int master) : master_(master), thread_([this] { Run(); }) {}
    ~Flood() { Stop(); }
    void Stop() {
        stop_ = true;
        if (thread_.joinable()) thread_.join();
    }
    uint64_t Written() const { return written_; }

private:
    void Run() {
        std::string block;
        uint64_t line = 0;
        while (!stop_) {
            if (block.empty()) {
                char text[16];
                for (int i = 0; i < 4096; ++i) {
                    std::snprintf(text, sizeof text, "%08llu\r\n",
                                  static_cast<unsigned long long>(line++ % 100000000));
                    block += text;
                }
            }
            pollfd p{master_, POLLOUT, 0};
            if (::poll(&p, 1, 10) <= 0) continue;
            const ssize_t n = ::write(master_, block.data(), block.size());
            if (n > 0) {
                block.erase(0, static_cast<size_t>(n));
                written_ += static_cast<uint64_t>(n);
            }
        }
    }
    int master_;
    std::atomic<bool> stop_{false};
    std::atomic<uint64_t> written_{0};
    std::thread thread_;
};

// True when `text`, from its first whole line on, counts up by one line after line.
bool CountsWithoutAGap(const std::string& text) {
    size_t at = text.find('\n');
    if (at == std::string::npos) return false;
    long long previous = -1;
    for (++at; at + 10 <= text.size(); at += 10) {
        if (text.compare(at + 8, 2, "\r\n") != 0) return false;
        const long long n = std::stoll(text.substr(at, 8));
        if (previous >= 0 && n != previous + 1) return false;
        previous = n;
    }
    return previous >= 0;
}

TEST(AnalyzerUnderOpenbox, AFloodedAnalyzerClosesAtAClickAndShowsEveryByte) {
    if (!e2e_window::NoWindowManager.empty()) GTEST_SKIP() << e2e_window::NoWindowManager;
    if (QStandardPaths::findExecutable("xdotool").isEmpty()) GTEST_SKIP() << "xdotool is not installed";
    PtyPair pty;
    ASSERT_TRUE(pty.Ok());
    QtSerialDevice device;
    gui_test::Rig rig(&device);
    rig.App->PortMap().SetOverride(1, pty.slavePath);
    ASSERT_TRUE(rig.App->Serial().OpenPort());
    PortAnalyzerWindow window(*rig.App);
    window.show();
    ASSERT_TRUE(
        WaitUntil([&] { return window.windowHandle() && window.windowHandle()->isExposed(); }, 30000));
    QTest::qWait(200);  // openbox's last configure of the mapping

    Flood flood(pty.master);
    // Megabytes go by before the click.
    ASSERT_TRUE(WaitUntil([&] { return window.Monitor().Text().End() > (uint64_t{8} << 20); }, 60000))
        << "shown: " << window.Monitor().Text().End() << " of " << flood.Written();
    auto* quit = window.findChild<QPushButton*>("QuitButton");
    const QPoint at = quit->mapToGlobal(quit->rect().center());
    const auto clicked = std::chrono::steady_clock::now();
    QProcess click;
    click.start("xdotool",
                {"mousemove", "--sync", QString::number(at.x()), QString::number(at.y()), "click", "1"});
    EXPECT_TRUE(WaitUntil([&] { return !window.isVisible(); }, 20000)) << "the click was not handled";
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - clicked).count();
    const uint64_t writtenAtClose = flood.Written();
    click.waitForFinished(5000);
    RecordProperty("close_after_click_ms", static_cast<int>(seconds * 1000));
    std::printf("closed %.3f s after the click, with %llu MB sent\n", seconds,
                static_cast<unsigned long long>(writtenAtClose >> 20));
    flood.Stop();

    EXPECT_FALSE(device.IsOpen());
    EXPECT_EQ(device.DroppedInputBytes(), 0u);
    const std::string held = window.Shown();
    EXPECT_GE(held.size(), size_t{8} << 20);
    EXPECT_TRUE(CountsWithoutAGap(held));
}

}  // namespace
}  // namespace tessaron
