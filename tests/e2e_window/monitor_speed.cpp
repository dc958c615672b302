// Figures of the port analyzer's monitor and the runtime window's plot, on a private X server
// with real pseudo terminals. Not a test: it prints what it measured (scripts/measure_monitor.sh).
//   monitor_speed burst [MB]            a burst of MB (10) megabytes as fast as the pty takes
//                                       it, in each view: when the view has drawn its last byte
//   monitor_speed close                 a click on Quit while the pty floods the analyzer
//   monitor_speed plot open|closed [S]  S (10) seconds of 100 records/s into a runtime window
//                                       with the plot open or closed: its thread's CPU
#include <poll.h>
#include <sys/resource.h>

#include <QApplication>
#include <QComboBox>
#include <QEventLoop>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QWindow>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>

#include "fakes/fake_settings_store.h"
#include "fakes/fake_sound.h"
#include "fakes/fake_user_prompts.h"
#include "gui/gui_test_support.h"
#include "gui/widgets/stream_view.h"
#include "gui/windows/plot_window.h"
#include "gui/windows/port_analyzer_window.h"
#include "gui/windows/runtime_window.h"
#include "gui/windows/setup_window.h"
#include "platform/qt/qt_clock.h"
#include "platform/serial/qt_serial_device.h"
#include "platform_serial/pty_pair.h"
#include "x_session.h"

using namespace tessaron;
using Steady = std::chrono::steady_clock;

namespace {

double Since(Steady::time_point t) { return std::chrono::duration<double>(Steady::now() - t).count(); }

double ThreadCpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_THREAD, &u);
    return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
           static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// Runs the event loop until `done` holds (looked at every millisecond, the loop sleeping in
// between) or `limitS` passes.
bool RunUntil(const std::function<bool()>& done, double limitS) {
    if (done()) return true;
    QEventLoop loop;
    QTimer poll, limit;
    poll.setTimerType(Qt::PreciseTimer);
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done()) loop.quit();
    });
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
    poll.start(1);
    limit.start(static_cast<int>(limitS * 1000));
    loop.exec();
    return done();
}

// Lets the event loop run for `seconds`.
void Run(double seconds) {
    QEventLoop loop;
    QTimer::singleShot(static_cast<int>(seconds * 1000), Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

// The program-wide state on a real clock and a real device; prompts and settings in memory.
struct Station {
    FakeUserPrompts prompts;
    QtClock clock;
    FakeSound sound;
    FakeSettingsStore settings;
    gui_test::NoWaitPump pump;
    QtSerialDevice device;
    PtyPair pty;
    Application app{PlatformPorts{prompts, clock, sound, settings, pump}, device};
    Station() { app.PortMap().SetOverride(1, pty.slavePath); }
};

// Writes `bytes` to the pty as fast as it takes them; `first` and `last` when it began and ended.
void WriteAll(int master, const std::string& bytes, Steady::time_point& first, Steady::time_point& last) {
    first = Steady::now();
    size_t done = 0;
    while (done < bytes.size()) {
        pollfd p{master, POLLOUT, 0};
        if (::poll(&p, 1, 100) <= 0) continue;
        const ssize_t n = ::write(master, bytes.data() + done, bytes.size() - done);
        if (n > 0) done += static_cast<size_t>(n);
    }
    last = Steady::now();
}

std::string Readings(size_t bytes) {
    std::string text;
    text.reserve(bytes + 16);
    char line[16];
    for (unsigned long long i = 0; text.size() < bytes; ++i) {
        std::snprintf(line, sizeof line, "%08llu\r\n", i % 100000000);
        text += line;
    }
    text.resize(bytes);
    return text;
}

int Burst(size_t megabytes) {
    const std::string bytes = Readings(megabytes << 20);
    for (const char* view : {"Text", "Hex", "Timestamps"}) {
        Station s;
        if (!s.app.Serial().OpenPort()) return 1;
        PortAnalyzerWindow window(s.app);
        window.findChild<QComboBox*>("ViewMode")->setCurrentText(view);
        window.show();
        RunUntil([&] { return window.windowHandle() && window.windowHandle()->isExposed(); }, 10);
        Steady::time_point first, last;
        std::thread writer([&] { WriteAll(s.pty.master, bytes, first, last); });
        StreamView& stream = window.Stream();
        const bool shown = RunUntil(
            [&] {
                return window.Monitor().Captured().Total(Direction::Received) == bytes.size() &&
                       stream.PaintedEnd() == window.Monitor().ShownEnd();
            },
            60);
        const auto at = Steady::now();
        if (!shown)
            std::fprintf(
                stderr, "received %llu of %zu, drawn up to %llu of %llu, dropped %llu\n",
                static_cast<unsigned long long>(window.Monitor().Captured().Total(Direction::Received)),
                bytes.size(), static_cast<unsigned long long>(stream.PaintedEnd()),
                static_cast<unsigned long long>(window.Monitor().ShownEnd()),
                static_cast<unsigned long long>(s.device.DroppedInputBytes()));
        writer.join();
        const double afterLast = std::chrono::duration<double>(at - last).count();
        const double afterFirst = std::chrono::duration<double>(at - first).count();
        std::printf(
            "burst %zu MB, %-10s view: last byte drawn %.3f s after it was written (%.3f s after the "
            "first; %.0f MB/s)%s\n",
            megabytes, view, afterLast, afterFirst, static_cast<double>(megabytes) / afterFirst,
            shown ? "" : "  NOT SHOWN");
        window.close();
    }
    return 0;
}

int Close() {
    Station s;
    if (!s.app.Serial().OpenPort()) return 1;
    PortAnalyzerWindow window(s.app);
    window.show();
    RunUntil([&] { return window.windowHandle() && window.windowHandle()->isExposed(); }, 10);
    std::atomic<bool> stop{false};
    std::thread writer([&] {
        const std::string block = Readings(1 << 20);
        while (!stop) {
            pollfd p{s.pty.master, POLLOUT, 0};
            if (::poll(&p, 1, 10) > 0) (void)::write(s.pty.master, block.data(), block.size());
        }
    });
    RunUntil([&] { return window.Monitor().Text().End() > (uint64_t{32} << 20); }, 60);
    auto* quit = window.findChild<QPushButton*>("QuitButton");
    const QPoint at = quit->mapToGlobal(quit->rect().center());
    QProcess click;
    const auto clicked = Steady::now();
    click.start("xdotool",
                {"mousemove", "--sync", QString::number(at.x()), QString::number(at.y()), "click", "1"});
    const bool closed = RunUntil([&] { return !window.isVisible(); }, 30);
    std::printf("close while flooded: the window went %.3f s after xdotool was started%s\n", Since(clicked),
                closed ? "" : "  NOT CLOSED");
    stop = true;
    writer.join();
    click.waitForFinished(5000);
    return closed ? 0 : 1;
}

int Plot(bool open, int seconds) {
    Station s;
    Configuration& c = s.app.Config();
    c.TransferMode = 2;  // Log To Disk
    c.LogFileName = "/tmp/monitor_speed_" + std::to_string(::getpid()) + ".log";
    c.FieldFilter[1] = "N";  // numeric: the blanks and the unit go
    SetupWindow form(s.app, gui_test::Rig::Services());
    form.SetShowSplash(false);
    form.ActivateTestMode();
    RuntimeWindow* window = form.Runtime();
    if (!window) return 1;
    if (open) {
        window->SetPlotShown(true);
        window->Plot()->findChild<QSpinBox*>("PlotSpan")->setValue(1000);
    }
    std::atomic<bool> stop{false};
    std::atomic<long> sent{0};
    std::thread instrument([&] {
        auto next = Steady::now();
        char line[32];
        while (!stop) {
            next += std::chrono::milliseconds(10);
            std::this_thread::sleep_until(next);
            std::snprintf(line, sizeof line, "  %6.2f g\r\n", 12.5 + (sent % 7) * 0.01);
            s.pty.Send(line);
            ++sent;
        }
    });
    Run(1.0);  // settle
    const long sentBefore = sent;
    const double cpu0 = ThreadCpuSeconds();
    const auto t0 = Steady::now();
    Run(seconds);
    const double cpu = ThreadCpuSeconds() - cpu0, wall = Since(t0);
    const long sentDuring = sent - sentBefore;
    stop = true;
    instrument.join();
    Run(0.3);  // what is in flight
    const long delivered = std::stol(window->findChild<QLineEdit*>("RecordNumber")->text().toStdString());
    std::printf(
        "plot %-6s: %ld records in %.1f s (%.0f/s), window thread CPU %.1f %%, records delivered %ld of "
        "%ld\n",
        open ? "open" : "closed", sentDuring, wall, sentDuring / wall, 100.0 * cpu / wall, delivered,
        static_cast<long>(sent));
    window->close();
    std::remove(c.LogFileName.c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "burst";
    XSession session;
    std::string why;
    if (!session.Start(why)) {
        std::fprintf(stderr, "monitor_speed: %s\n", why.c_str());
        return 1;
    }
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    if (!session.StartWindowManager(why)) {
        std::fprintf(stderr, "monitor_speed: %s\n", why.c_str());
        return 1;
    }
    if (mode == "burst") return Burst(argc > 2 ? static_cast<size_t>(std::stoul(argv[2])) : 10);
    if (mode == "close") return Close();
    if (mode == "plot" && argc > 2)
        return Plot(std::strcmp(argv[2], "open") == 0, argc > 3 ? std::stoi(argv[3]) : 10);
    std::fprintf(stderr, "usage: monitor_speed burst [MB] | close | plot open|closed [SECONDS]\n");
    return 2;
}
