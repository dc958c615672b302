// The desktop program in Normal Mode while nobody is at the station: a reopen that meets a
// program holding the fresh device, a bad {CONFIG( over the bus and a failing log file each
// show what they have to without stopping acquisition, reconnection or the bus.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>

#include "e2e_desktop/desktop_process.h"
#include "e2e_headless/headless_harness.h"
#include "platform/x11/x11_connection.h"
#include "platform/x11/x11_window_system.h"
#include "x_session.h"

namespace tessaron {
namespace {

constexpr int WaitMs = 15000;

#define START_X_AND_WINDOW_MANAGER(session)                                                       \
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs an X display (scripts/test starts Xvfb)"; \
    if (!std::getenv("DBUS_SESSION_BUS_ADDRESS"))                                                 \
        GTEST_SKIP() << "needs a session bus (scripts/test runs dbus-run-session)";               \
    XSession session;                                                                             \
    {                                                                                             \
        std::string why;                                                                          \
        if (!(session).Start(why)) GTEST_SKIP() << "cannot start a private X server: " << why;    \
        ASSERT_TRUE((session).StartWindowManager(why)) << why;                                    \
    }

bool PointLink(const std::string& link, const std::string& target) {
    const std::string fresh = link + ".new";
    ::unlink(fresh.c_str());
    return ::symlink(target.c_str(), fresh.c_str()) == 0 && ::rename(fresh.c_str(), link.c_str()) == 0;
}

std::string UniqueTopic() {
    static int count = 0;
    return "Unattended" + std::to_string(::getpid()) + "N" + std::to_string(++count);
}

// `gdbus call ... Execute command`: its answer ("(true,)"), or "" when none came within 10 s.
std::string Execute(const std::string& topic, const std::string& command) {
    QProcess gdbus;
    gdbus.start("gdbus", {"call", "--session", "--timeout", "10", "--dest",
                          QString::fromStdString("org.tessaron.dde.Tessaron." + topic), "--object-path",
                          "/org/tessaron/dde", "--method", "org.tessaron.DataExchange1.Execute",
                          QString::fromStdString(command)});
    if (!gdbus.waitForFinished(20000) || gdbus.exitCode() != 0) return "";
    return gdbus.readAllStandardOutput().trimmed().toStdString();
}

struct Station {
    QTemporaryDir home;
    std::string logPath = home.filePath("readings.log").toStdString();
    std::string configPath = home.filePath("STATION.QR3").toStdString();
    std::string topic = UniqueTopic();
    std::unique_ptr<X11Connection> x;
    std::unique_ptr<X11WindowSystem> windows;
    std::unique_ptr<DesktopProcess> program;
    std::set<std::string> titlesSeen;

    void Start(const std::string& device, const std::string& logFile = "") {
        std::string why;
        x = X11Connection::Open(why);
        ASSERT_TRUE(x) << why;
        windows = std::make_unique<X11WindowSystem>(*x);
        Configuration config = e2e::LogToDiskConfiguration(logFile.empty() ? logPath : logFile);
        config.DdeTopic = topic;
        ASSERT_TRUE(e2e::SaveConfiguration(config, configPath));
        program = std::make_unique<DesktopProcess>(home);
        ASSERT_TRUE(program->Start(configPath, device));
        ASSERT_TRUE(WaitForWindow("Tessaron - COM1")) << program->Stderr();
    }
    // Every top-level title seen so far is noted.
    WindowId Find(const std::string& title) {
        WindowId found = 0;
        for (const WindowId w : windows->TopLevelWindows()) {
            const std::string name = windows->WindowTitle(w);
            if (!name.empty()) titlesSeen.insert(name);
            if (name == title) found = w;
        }
        return found;
    }
    bool WaitForWindow(const std::string& title, int limitMs = WaitMs) {
        return WaitUntil([&] { return Find(title) != 0; }, limitMs);
    }
};

// A modem prober holds the fresh device for 2.5 s when the adapter comes back: the program
// retries quietly, shows no box, and reconnects once the holder lets go.
TEST(UnattendedDesktop, AReopenThatMeetsAHolderReconnectsWithoutABox) {
    START_X_AND_WINDOW_MANAGER(x);
    Station s;
    e2e::PtyPair first, second;
    ASSERT_TRUE(first.Ok() && second.Ok());
    const std::string link = s.home.filePath("scale").toStdString();
    ASSERT_TRUE(PointLink(link, first.SlavePath()));
    s.Start(link);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(first.Write("1\r"));
    ASSERT_EQ(e2e::WaitForFileSize(s.logPath, 2, WaitMs), "1\r");

    first.Unplug();
    ::unlink(link.c_str());
    ASSERT_TRUE(s.WaitForWindow("Tessaron - COM1 (device lost)"));
    QProcess holder;
    holder.start("flock", {"--exclusive", QString::fromStdString(second.SlavePath()), "sleep", "2.5"});
    ASSERT_TRUE(holder.waitForStarted(5000));
    QThread::msleep(200);  // the lock is taken
    ASSERT_TRUE(PointLink(link, second.SlavePath()));

    EXPECT_TRUE(s.WaitForWindow("Tessaron - COM1", 20000));
    EXPECT_EQ(holder.state(), QProcess::NotRunning);  // not before the holder let go
    ASSERT_TRUE(second.Write("2\r"));
    EXPECT_EQ(e2e::WaitForFileSize(s.logPath, 4, WaitMs), "1\r2\r");
    EXPECT_EQ(s.titlesSeen.count("Device Error"), 0u);
}

// A {CONFIG( of a file that is no configuration is answered false at once; its message is up
// while records go on being logged and the bus is served, and {APPEXIT} ends the program
// without anyone closing it.
TEST(UnattendedDesktop, ABadConfigCommandIsAnsweredAtOnceAndHoldsNothing) {
    START_X_AND_WINDOW_MANAGER(x);
    Station s;
    e2e::PtyPair line;
    ASSERT_TRUE(line.Ok());
    s.Start(line.SlavePath());
    if (HasFatalFailure()) return;
    const std::string bad = s.home.filePath("BAD.QR3").toStdString();
    {
        QFile file(QString::fromStdString(bad));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("this is no configuration\r\n");
    }
    EXPECT_EQ(Execute(s.topic, "{CONFIG(" + bad + ")}"), "(false,)");
    EXPECT_TRUE(s.WaitForWindow("Tessaron File Error"));
    ASSERT_TRUE(line.Write("1\r2\r"));
    EXPECT_EQ(e2e::WaitForFileSize(s.logPath, 4, WaitMs), "1\r2\r");
    EXPECT_EQ(Execute(s.topic, "{SEND(ping)}"), "(true,)");
    EXPECT_EQ(line.Read(4, WaitMs), "ping");
    EXPECT_NE(s.Find("Tessaron File Error"), 0u);  // still up: nobody clicked it
    EXPECT_EQ(Execute(s.topic, "{APPEXIT}"), "(true,)");
    EXPECT_EQ(s.program->WaitForExit(WaitMs), 0);
}

// The log file fails: its Retry/Cancel box is up while the records go on being read and held
// in order, the bus is answered, and Retry writes them all once the file can be written.
TEST(UnattendedDesktop, TheLogErrorHoldsTheRecordsInOrderUntilRetry) {
    START_X_AND_WINDOW_MANAGER(x);
    Station s;
    e2e::PtyPair line;
    ASSERT_TRUE(line.Ok());
    const QString folder = s.home.filePath("logs");
    {
        QFile notAFolder(folder);  // the log's folder is a file for now
        ASSERT_TRUE(notAFolder.open(QIODevice::WriteOnly));
    }
    const std::string logFile = (folder + "/readings.log").toStdString();
    s.Start(line.SlavePath(), logFile);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(line.Write("1\r"));
    ASSERT_TRUE(s.WaitForWindow("Tessaron - COM1 ERROR!"));
    ASSERT_TRUE(line.Write("2\r3\r"));
    EXPECT_EQ(Execute(s.topic, "{SEND(ping)}"), "(true,)");
    EXPECT_EQ(line.Read(4, WaitMs), "ping");

    ASSERT_TRUE(QFile::remove(folder));
    ASSERT_TRUE(QDir().mkpath(folder));
    const WindowId box = s.Find("Tessaron - COM1 ERROR!");
    ASSERT_NE(box, 0u);
    ASSERT_TRUE(WaitUntil(
        [&] {
            s.windows->Activate(box);
            return s.windows->ForegroundWindow() == box;
        },
        WaitMs));
    QProcess press;
    press.start("xdotool", {"key", "Return"});  // Retry is the box's default button
    ASSERT_TRUE(press.waitForFinished(10000));
    EXPECT_EQ(e2e::WaitForFileSize(logFile, 6, WaitMs), "1\r2\r3\r");
    ASSERT_TRUE(line.Write("4\r"));
    EXPECT_EQ(e2e::WaitForFileSize(logFile, 8, WaitMs), "1\r2\r3\r4\r");
}

}  // namespace
}  // namespace tessaron
