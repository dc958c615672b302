// `tessaron --headless` as a unit of Type=notify runs it: a listener on NOTIFY_SOCKET stands
// in for systemd and hears readiness, the status line, the watchdog, a reload and the end.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDeadlineTimer>
#include <QTemporaryDir>
#include <optional>
#include <string>
#include <vector>

#include "e2e_headless/headless_harness.h"

namespace tessaron::e2e {
namespace {

constexpr int WaitMs = 15000;

// The service manager's end of the notify protocol: one datagram per notice.
class NotifyListener {
public:
    explicit NotifyListener(const std::string& path) : path_(path) {
        fd_ = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        if (path.size() >= sizeof address.sun_path) return;
        path.copy(address.sun_path, path.size());
        if (::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
            ::close(fd_);
            fd_ = -1;
        }
    }
    ~NotifyListener() {
        if (fd_ >= 0) ::close(fd_);
        ::unlink(path_.c_str());
    }
    bool Ok() const { return fd_ >= 0; }

    // The next notice within waitMs.
    std::optional<std::string> Next(int waitMs) {
        pollfd p{fd_, POLLIN, 0};
        if (::poll(&p, 1, waitMs) <= 0) return std::nullopt;
        char buffer[4096];
        const ssize_t n = ::recv(fd_, buffer, sizeof buffer, 0);
        if (n < 0) return std::nullopt;
        return std::string(buffer, static_cast<size_t>(n));
    }
    // Every notice up to and with the first that starts with `start` (the last of the list),
    // waiting at most WaitMs for it; the list ends without it when it did not come.
    std::vector<std::string> Until(const std::string& start) {
        std::vector<std::string> heard;
        const QDeadlineTimer deadline(WaitMs);
        while (!deadline.hasExpired()) {
            const auto notice = Next(static_cast<int>(deadline.remainingTime()));
            if (!notice) break;
            heard.push_back(*notice);
            if (notice->rfind(start, 0) == 0) break;
        }
        return heard;
    }

private:
    std::string path_;
    int fd_ = -1;
};

bool EndsWith(const std::vector<std::string>& heard, const std::string& start) {
    return !heard.empty() && heard.back().rfind(start, 0) == 0;
}

size_t Count(const std::vector<std::string>& heard, const std::string& notice) {
    size_t n = 0;
    for (const std::string& h : heard) n += h == notice;
    return n;
}

TEST(HeadlessService, TellsTheServiceManagerReadinessStatusWatchdogReloadAndStop) {
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    PtyPair line;
    ASSERT_TRUE(line.Ok());
    const std::string logPath = home.filePath("data.log").toStdString();
    const std::string configPath = home.filePath("balance.QR3").toStdString();
    ASSERT_TRUE(SaveConfiguration(LogToDiskConfiguration(logPath), configPath));
    NotifyListener manager(home.filePath("notify").toStdString());
    ASSERT_TRUE(manager.Ok());

    HeadlessProcess program(home);
    program.SetEnvironment("NOTIFY_SOCKET", home.filePath("notify"));
    program.SetEnvironment("WATCHDOG_USEC", "400000");  // WatchdogSec=400ms: told every 200 ms
    ASSERT_TRUE(program.Start(configPath, line.SlavePath()));

    // Ready once the port is open: the program holds the device by then.
    std::vector<std::string> heard = manager.Until("READY=1");
    ASSERT_TRUE(EndsWith(heard, "READY=1")) << program.Stderr();
    EXPECT_EQ(heard.back(), "READY=1\nSTATUS=COM1 (" + line.SlavePath() + ") open; no record yet");
    EXPECT_TRUE(program.Holding(line.SlavePath()));

    // The tick tells the watchdog while nothing arrives (it would sleep otherwise).
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(EndsWith(manager.Until("WATCHDOG=1"), "WATCHDOG=1"));

    ASSERT_TRUE(line.Write("12.5\r"));
    heard = manager.Until("STATUS=");
    ASSERT_TRUE(EndsWith(heard, "STATUS=")) << program.Stderr();
    EXPECT_EQ(heard.back().rfind("STATUS=COM1 (" + line.SlavePath() + ") open; 1 record, the last at ", 0),
              0u)
        << heard.back();

    ASSERT_TRUE(program.Signal(SIGHUP));
    heard = manager.Until("RELOADING=1");
    ASSERT_TRUE(EndsWith(heard, "RELOADING=1\nMONOTONIC_USEC=")) << program.Stderr();
    heard = manager.Until("READY=1");
    ASSERT_TRUE(EndsWith(heard, "READY=1")) << program.Stderr();
    EXPECT_EQ(heard.back().rfind("READY=1\nSTATUS=COM1 (" + line.SlavePath() + ") open; 1 record", 0), 0u);

    ASSERT_TRUE(program.Signal(SIGTERM));
    heard = manager.Until("STOPPING=1");
    EXPECT_EQ(heard.back(), "STOPPING=1");
    EXPECT_EQ(Count(heard, "READY=1"), 0u);
    EXPECT_EQ(program.WaitForExit(WaitMs), 0) << program.Stderr();
    EXPECT_EQ(manager.Next(0), std::nullopt) << "nothing after STOPPING=1";
}

// WATCHDOG_PID names the process the watchdog is meant for; another one's is left alone.
TEST(HeadlessService, NoWatchdogNoticesWithoutAWatchdogForThisProcess) {
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    PtyPair line;
    ASSERT_TRUE(line.Ok());
    const std::string configPath = home.filePath("balance.QR3").toStdString();
    ASSERT_TRUE(
        SaveConfiguration(LogToDiskConfiguration(home.filePath("data.log").toStdString()), configPath));
    NotifyListener manager(home.filePath("notify").toStdString());
    ASSERT_TRUE(manager.Ok());

    HeadlessProcess program(home);
    program.SetEnvironment("NOTIFY_SOCKET", home.filePath("notify"));
    program.SetEnvironment("WATCHDOG_USEC", "400000");
    program.SetEnvironment("WATCHDOG_PID", QString::number(::getpid()));  // the test's, not its
    ASSERT_TRUE(program.Start(configPath, line.SlavePath()));
    ASSERT_TRUE(EndsWith(manager.Until("READY=1"), "READY=1")) << program.Stderr();
    ASSERT_TRUE(line.Write("1\r"));
    ASSERT_TRUE(EndsWith(manager.Until("STATUS="), "STATUS=")) << program.Stderr();
    ASSERT_TRUE(program.Signal(SIGTERM));
    const std::vector<std::string> heard = manager.Until("STOPPING=1");
    EXPECT_EQ(heard, std::vector<std::string>{"STOPPING=1"});
    EXPECT_EQ(program.WaitForExit(WaitMs), 0) << program.Stderr();
}

}  // namespace
}  // namespace tessaron::e2e
