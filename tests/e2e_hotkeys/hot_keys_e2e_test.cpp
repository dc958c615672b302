// Hot keys on a real X server. The registrar: the locks do not stop a key, a combination that
// another client holds is refused, released keys are free for others. The desktop program:
// keys pressed while another program's window has the focus send a string to the instrument
// and suspend acquisition; a "{CONFIG(" reload frees the old keys and grabs the new ones.
#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <QProcess>
#include <QTemporaryDir>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "e2e_headless/headless_harness.h"
#include "platform/x11/x11_connection.h"
#include "platform/x11/x11_hot_keys.h"
#include "platform/x11/x11_window_system.h"
#include "x_session.h"
// Xlib last: its macros (Bool, Status) clash with Qt's names.
// clang-format off
#include <X11/Xlib.h>
#include <X11/XKBlib.h>
#include <X11/keysym.h>
// clang-format on

namespace tessaron {
namespace {

constexpr int16_t CtrlAltJ = 6 * 256 + 'J';
constexpr int16_t CtrlAltK = 6 * 256 + 'K';
constexpr int16_t CtrlAltL = 6 * 256 + 'L';
constexpr int16_t ShiftF6 = 1 * 256 + 117;

// `xdotool key COMBINATION` on the private display; true when it ran.
bool PressKeys(const std::string& combination) {
    QProcess xdotool;
    xdotool.start("xdotool", {"key", "--clearmodifiers", QString::fromStdString(combination)});
    return xdotool.waitForFinished(10000) && xdotool.exitStatus() == QProcess::NormalExit &&
           xdotool.exitCode() == 0;
}

// Another client of the display, which grabs keys on the root window itself.
class OtherClient {
public:
    OtherClient() {
        std::string why;
        x_ = X11Connection::Open(why);
    }
    bool Ok() const { return x_ != nullptr; }
    // Grabs the key of `keysym` with `state`; false when someone else holds it (BadAccess).
    bool Grab(unsigned long keysym, unsigned state) {
        x_->ClearErrors();
        XGrabKey(x_->Dpy(), XKeysymToKeycode(x_->Dpy(), keysym), state, x_->Root(), False, GrabModeAsync,
                 GrabModeAsync);
        return x_->Sync();
    }
    void Ungrab(unsigned long keysym, unsigned state) {
        XUngrabKey(x_->Dpy(), XKeysymToKeycode(x_->Dpy(), keysym), state, x_->Root());
        XSync(x_->Dpy(), False);
    }
    bool NumLockOn() {
        XkbStateRec state{};
        XkbGetState(x_->Dpy(), XkbUseCoreKbd, &state);
        return (state.locked_mods & Mod2Mask) != 0;
    }
    X11Connection& Connection() { return *x_; }

private:
    std::unique_ptr<X11Connection> x_;
};

#define START_X(session)                                                                          \
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs an X display (scripts/test starts Xvfb)"; \
    XSession session;                                                                             \
    {                                                                                             \
        std::string why;                                                                          \
        if (!(session).Start(why)) GTEST_SKIP() << "cannot start a private X server: " << why;    \
    }

TEST(X11HotKeys, FireWithNumLockAndCapsLockOnAndRefuseWhatAnotherClientHolds) {
    START_X(x);
    std::string why;
    std::unique_ptr<X11HotKeyRegistrar> registrar = X11HotKeyRegistrar::Open(why);
    ASSERT_TRUE(registrar) << why;
    std::vector<int> fired;
    registrar->SetCallback([&](int id) { fired.push_back(id); });
    OtherClient other;
    ASSERT_TRUE(other.Ok());
    ASSERT_TRUE(other.Grab(XK_k, ControlMask | Mod1Mask));

    EXPECT_FALSE(registrar->Register(0, HotKeyModControl | HotKeyModAlt, 'K'));  // held by the other
    EXPECT_TRUE(registrar->Register(1, HotKeyModControl | HotKeyModAlt, 'J'));
    EXPECT_FALSE(registrar->Register(2, HotKeyModControl | HotKeyModAlt, 'J'));  // held by id 1
    EXPECT_TRUE(registrar->Register(3, HotKeyModShift, 117));
    EXPECT_FALSE(registrar->Register(4, 0, 255));  // no key makes it

    ASSERT_TRUE(PressKeys("ctrl+alt+j"));
    ASSERT_TRUE(WaitUntil([&] { return !fired.empty(); }, 5000));
    ASSERT_TRUE(PressKeys("shift+F6"));
    ASSERT_TRUE(WaitUntil([&] { return fired.size() >= 2; }, 5000));
    ASSERT_TRUE(PressKeys("Num_Lock"));
    ASSERT_TRUE(WaitUntil([&] { return other.NumLockOn(); }, 5000));
    ASSERT_TRUE(PressKeys("ctrl+alt+j"));
    ASSERT_TRUE(WaitUntil([&] { return fired.size() >= 3; }, 5000));
    ASSERT_TRUE(PressKeys("Caps_Lock"));
    ASSERT_TRUE(PressKeys("ctrl+alt+j"));
    ASSERT_TRUE(WaitUntil([&] { return fired.size() >= 4; }, 5000));
    ASSERT_TRUE(PressKeys("ctrl+alt+k"));  // goes to the other client
    ASSERT_TRUE(PressKeys("Caps_Lock"));
    ASSERT_TRUE(PressKeys("Num_Lock"));
    WaitUntil([] { return false; }, 300);
    EXPECT_EQ(fired, (std::vector<int>{1, 3, 1, 1}));

    // Held while registered, with and without the locks; free once released.
    EXPECT_FALSE(other.Grab(XK_j, ControlMask | Mod1Mask));
    EXPECT_FALSE(other.Grab(XK_j, ControlMask | Mod1Mask | Mod2Mask | LockMask));
    registrar->Unregister(1);
    EXPECT_TRUE(other.Grab(XK_j, ControlMask | Mod1Mask));
    EXPECT_TRUE(other.Grab(XK_j, ControlMask | Mod1Mask | Mod2Mask));
    EXPECT_FALSE(other.Grab(XK_F6, ShiftMask | LockMask));
    registrar.reset();  // releases the rest
    EXPECT_TRUE(other.Grab(XK_F6, ShiftMask | LockMask));
}

// The desktop program on the configuration at `configPath`, its COM1 on `device`.
class DesktopProcess {
public:
    // `edit` changes the environment the program gets.
    explicit DesktopProcess(const QTemporaryDir& home,
                            const std::function<void(QProcessEnvironment&)>& edit = {}) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", home.path());
        env.insert("XDG_CONFIG_HOME", home.path() + "/config");
        env.insert("QT_QPA_PLATFORM", "xcb");
        env.insert("LC_ALL", "C");
        if (edit) edit(env);
        process_.setProcessEnvironment(env);
        process_.setWorkingDirectory(home.path());
    }
    ~DesktopProcess() {
        if (process_.state() != QProcess::NotRunning) {
            process_.terminate();
            if (!process_.waitForFinished(5000)) process_.kill();
            process_.waitForFinished(5000);
        }
    }
    bool Start(const std::string& configPath, const std::string& device) {
        process_.start(
            QString::fromStdString(e2e::TessaronBinary()),
            {QString::fromStdString(configPath), "--port", QString::fromStdString("COM1=" + device)});
        return process_.waitForStarted(10000);
    }
    // Everything written to standard error so far.
    std::string Stderr() {
        stderr_ += process_.readAllStandardError().toStdString();
        return stderr_;
    }
    bool WaitForStderr(const std::string& text, int limitMs) {
        return WaitUntil([&] { return Stderr().find(text) != std::string::npos; }, limitMs);
    }

private:
    QProcess process_;
    std::string stderr_;
};

size_t Occurrences(const std::string& text, const std::string& part) {
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

WindowId FindWindow(X11WindowSystem& windows, const std::string& title) {
    for (const WindowId w : windows.TopLevelWindows())
        if (windows.WindowTitle(w) == title) return w;
    return 0;
}

// A topic of its own for each program the tests start: tests run side by side on one session
// bus, and a command must reach the program it is meant for.
std::string UniqueTopic() {
    static int count = 0;
    return "HotKeys" + std::to_string(::getpid()) + "N" + std::to_string(++count);
}

Configuration HotKeyConfiguration(const std::string& logPath) {
    Configuration config = e2e::LogToDiskConfiguration(logPath);
    config.DdeTopic = UniqueTopic();
    config.HotKeyCode[0] = CtrlAltJ;
    config.HotKeyAction[0] = 1;  // Transmit String
    config.HotKeyString[0] = "T\r";
    config.HotKeyCode[1] = ShiftF6;
    config.HotKeyAction[1] = 11;  // Suspend Tessaron
    config.HotKeyCode[2] = CtrlAltK;
    config.HotKeyAction[2] = 1;
    config.HotKeyString[2] = "K\r";
    return config;
}

struct DesktopRig {
    QTemporaryDir home;
    std::string logPath = home.path().toStdString() + "/readings.log";
    e2e::PtyPair line;
    OtherClient other;
    std::unique_ptr<X11Connection> x;
    std::unique_ptr<X11WindowSystem> windows;
    std::unique_ptr<TargetWindow> target;
    std::unique_ptr<DesktopProcess> program;

    // Starts the target window and the program; the target has the focus afterwards.
    void Start(const Configuration& config) {
        std::string why;
        x = X11Connection::Open(why);
        ASSERT_TRUE(x) << why;
        windows = std::make_unique<X11WindowSystem>(*x);
        target = std::make_unique<TargetWindow>("Hot Key Target", home.path().toStdString() + "/target");
        ASSERT_TRUE(target->Started());
        ASSERT_TRUE(line.Ok());
        const std::string configPath = home.path().toStdString() + "/HOTKEYS.QR3";
        ASSERT_TRUE(e2e::SaveConfiguration(config, configPath));
        program = std::make_unique<DesktopProcess>(home);
        ASSERT_TRUE(program->Start(configPath, line.SlavePath()));
        ASSERT_TRUE(WaitUntil([&] { return FindWindow(*windows, "Tessaron - COM1") != 0; }, 20000))
            << program->Stderr();
        const WindowId front = FindWindow(*windows, "Hot Key Target");
        ASSERT_NE(front, 0u);
        ASSERT_TRUE(WaitUntil(
            [&] {
                windows->Activate(front);
                return windows->ForegroundWindow() == front;
            },
            10000));
    }
};

TEST(DesktopHotKeys, FireWhileAnotherProgramHasTheFocus) {
    START_X(x);
    std::string why;
    ASSERT_TRUE(x.StartWindowManager(why)) << why;
    DesktopRig r;
    ASSERT_TRUE(r.other.Ok());
    ASSERT_TRUE(r.other.Grab(XK_k, ControlMask | Mod1Mask));  // before the program starts
    r.Start(HotKeyConfiguration(r.logPath));
    if (HasFatalFailure()) return;

    ASSERT_TRUE(r.line.Write("1\r"));
    EXPECT_EQ(e2e::WaitForFileSize(r.logPath, 2, 10000), "1\r");

    ASSERT_TRUE(PressKeys("ctrl+alt+j"));
    EXPECT_EQ(r.line.Read(2, 10000), "T\r");
    EXPECT_EQ(r.target->Keys().find("Ctrl+Alt+J"), std::string::npos) << "the target saw the hot key";

    // Held by the other client: that entry is not registered, the others still work.
    ASSERT_TRUE(PressKeys("ctrl+alt+k"));
    EXPECT_EQ(r.line.Read(2, 1000), "");

    ASSERT_TRUE(PressKeys("shift+F6"));
    EXPECT_TRUE(WaitUntil([&] { return FindWindow(*r.windows, "Tessaron - COM1 (S)") != 0; }, 10000));
    ASSERT_TRUE(r.line.Write("2\r"));
    WaitUntil([] { return false; }, 1000);
    EXPECT_EQ(e2e::FileContents(r.logPath), "1\r");  // suspended: not delivered

    ASSERT_TRUE(PressKeys("Num_Lock"));
    ASSERT_TRUE(WaitUntil([&] { return r.other.NumLockOn(); }, 5000));
    ASSERT_TRUE(PressKeys("ctrl+alt+j"));
    EXPECT_EQ(r.line.Read(2, 10000), "T\r");  // also while suspended, with Num Lock on
    ASSERT_TRUE(PressKeys("Num_Lock"));
    EXPECT_EQ(r.windows->ForegroundWindow(), FindWindow(*r.windows, "Hot Key Target"));
}

TEST(DesktopHotKeys, AConfigReloadFreesTheOldKeysAndGrabsTheNewOnes) {
    if (!std::getenv("DBUS_SESSION_BUS_ADDRESS"))
        GTEST_SKIP() << "needs a session bus for the command (scripts/test runs dbus-run-session)";
    START_X(x);
    DesktopRig r;
    ASSERT_TRUE(r.other.Ok());
    const Configuration first = HotKeyConfiguration(r.logPath);
    r.Start(first);
    if (HasFatalFailure()) return;
    EXPECT_FALSE(r.other.Grab(XK_j, ControlMask | Mod1Mask));  // the program has it

    Configuration next = e2e::LogToDiskConfiguration(r.logPath);
    next.DdeTopic = UniqueTopic();
    next.HotKeyCode[7] = CtrlAltL;
    next.HotKeyAction[7] = 1;
    next.HotKeyString[7] = "L\r";
    const std::string nextPath = r.home.path().toStdString() + "/NEXT.QR3";
    ASSERT_TRUE(e2e::SaveConfiguration(next, nextPath));
    QProcess gdbus;
    gdbus.start(
        "gdbus",
        {"call", "--session", "--dest", QString::fromStdString("org.tessaron.dde.Tessaron." + first.DdeTopic),
         "--object-path", "/org/tessaron/dde", "--method", "org.tessaron.DataExchange1.Execute",
         QString::fromStdString("{CONFIG(" + nextPath + ")}")});
    ASSERT_TRUE(gdbus.waitForFinished(20000));
    EXPECT_EQ(gdbus.readAllStandardOutput().trimmed().toStdString(), "(true,)") << r.program->Stderr();

    // The old keys are free for any other client, and the new one is the program's.
    EXPECT_TRUE(WaitUntil([&] { return r.other.Grab(XK_j, ControlMask | Mod1Mask); }, 5000));
    EXPECT_TRUE(r.other.Grab(XK_F6, ShiftMask | Mod2Mask));
    EXPECT_FALSE(r.other.Grab(XK_l, ControlMask | Mod1Mask));
    ASSERT_TRUE(PressKeys("ctrl+alt+l"));
    EXPECT_EQ(r.line.Read(2, 10000), "L\r");
}

TEST(DesktopHotKeys, OnWaylandWithoutXSayOnceThatTheyNeedAnX11Session) {
    QTemporaryDir home;
    e2e::PtyPair line;
    ASSERT_TRUE(line.Ok());
    const std::string configPath = home.path().toStdString() + "/HOTKEYS.QR3";
    ASSERT_TRUE(
        e2e::SaveConfiguration(HotKeyConfiguration(home.path().toStdString() + "/r.log"), configPath));
    DesktopProcess program(home, [](QProcessEnvironment& env) {
        env.remove("DISPLAY");
        env.insert("WAYLAND_DISPLAY", "wayland-tessaron-test");
        env.insert("QT_QPA_PLATFORM", "offscreen");  // the windows need no compositor here
    });
    ASSERT_TRUE(program.Start(configPath, line.SlavePath()));
    ASSERT_TRUE(program.WaitForStderr("hot keys need an X11 session", 20000)) << program.Stderr();
    ASSERT_TRUE(line.Write("1\r"));  // the program goes on working
    EXPECT_EQ(e2e::WaitForFileSize(home.path().toStdString() + "/r.log", 2, 10000), "1\r");
    EXPECT_EQ(Occurrences(program.Stderr(), "tessaron: system-wide hot keys"), 1u) << program.Stderr();
}

TEST(HeadlessHotKeys, DoNothingAndSaySoOnce) {
    QTemporaryDir home;
    e2e::PtyPair line;
    ASSERT_TRUE(line.Ok());
    const std::string logPath = home.path().toStdString() + "/r.log";
    const std::string configPath = home.path().toStdString() + "/HOTKEYS.QR3";
    ASSERT_TRUE(e2e::SaveConfiguration(HotKeyConfiguration(logPath), configPath));
    e2e::HeadlessProcess run(home);
    ASSERT_TRUE(run.Start(configPath, line.SlavePath()));
    ASSERT_TRUE(run.WaitUntilHolding(line.SlavePath(), 20000)) << run.Stderr();
    ASSERT_TRUE(line.Write("1\r"));
    EXPECT_EQ(e2e::WaitForFileSize(logPath, 2, 10000), "1\r");
    run.Signal(SIGTERM);
    EXPECT_EQ(run.WaitForExit(20000), 0);
    const std::string messages = run.Stderr();
    EXPECT_EQ(Occurrences(messages, "hot keys do nothing without the desktop program"), 1u) << messages;
}

// Under a service manager the notice is a journal line like every other message.
TEST(HeadlessHotKeys, InTheJournalTheNoticeIsAWarningLine) {
    QTemporaryDir home;
    e2e::PtyPair line;
    ASSERT_TRUE(line.Ok());
    const std::string logPath = home.path().toStdString() + "/r.log";
    const std::string configPath = home.path().toStdString() + "/HOTKEYS.QR3";
    ASSERT_TRUE(e2e::SaveConfiguration(HotKeyConfiguration(logPath), configPath));
    e2e::HeadlessProcess run(home);
    run.SetEnvironment("JOURNAL_STREAM", "8:12345");
    ASSERT_TRUE(run.Start(configPath, line.SlavePath()));
    ASSERT_TRUE(run.WaitUntilHolding(line.SlavePath(), 20000)) << run.Stderr();
    ASSERT_TRUE(line.Write("1\r"));
    EXPECT_EQ(e2e::WaitForFileSize(logPath, 2, 10000), "1\r");
    run.Signal(SIGTERM);
    EXPECT_EQ(run.WaitForExit(20000), 0);
    const std::string messages = run.Stderr();
    size_t notices = 0, start = 0;
    for (size_t end; (end = messages.find('\n', start)) != std::string::npos; start = end + 1) {
        const std::string one = messages.substr(start, end - start);
        EXPECT_TRUE(one.size() > 3 && one[0] == '<' && one[2] == '>') << one;
        if (one.rfind("<4>tessaron: hot keys do nothing without the desktop program", 0) == 0) ++notices;
    }
    EXPECT_EQ(notices, 1u) << messages;
}

TEST(HeadlessHotKeys, SayNothingWhenTheConfigurationHasNone) {
    QTemporaryDir home;
    e2e::PtyPair line;
    ASSERT_TRUE(line.Ok());
    const std::string logPath = home.path().toStdString() + "/r.log";
    const std::string configPath = home.path().toStdString() + "/PLAIN.QR3";
    Configuration plain = e2e::LogToDiskConfiguration(logPath);
    plain.HotKeyCode[0] = 512;  // a modifier without a key defines nothing
    ASSERT_TRUE(e2e::SaveConfiguration(plain, configPath));
    e2e::HeadlessProcess run(home);
    ASSERT_TRUE(run.Start(configPath, line.SlavePath()));
    ASSERT_TRUE(run.WaitUntilHolding(line.SlavePath(), 20000)) << run.Stderr();
    run.Signal(SIGTERM);
    EXPECT_EQ(run.WaitForExit(20000), 0);
    EXPECT_EQ(run.Stderr().find("hot keys"), std::string::npos) << run.Stderr();
}

}  // namespace
}  // namespace tessaron

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
