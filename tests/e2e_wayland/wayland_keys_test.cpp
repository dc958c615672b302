// Records typed into real windows of a private headless sway, read back byte for byte: foot
// terminals running `cat > FILE` record what reaches them. And the hot keys as sway bindings.
#include <gtest/gtest.h>

#include <QCoreApplication>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/station/xwayland_fallback.h"
#include "config/text_codec.h"
#include "fakes/fake_user_prompts.h"
#include "platform/wayland/sway_hot_keys.h"
#include "platform/wayland/virtual_keyboard.h"
#include "platform/wayland/wayland_connection.h"
#include "platform/wayland/wayland_keyboard.h"
#include "platform/wayland/wayland_keystrokes.h"
#include "platform/wayland/wayland_window_system.h"
#include "platform/wayland/wlr_window_system.h"
#include "platform/x11/x11_keystrokes.h"
#include "platform/x11/x11_window_system.h"
#include "runtime/hot_key_registrar.h"
#include "sway_session.h"

namespace tessaron {
namespace {

class KeystrokesOnSway : public ::testing::Test {
protected:
    void SetUp() override {
        if (!SwaySession::Installed()) GTEST_SKIP() << "sway is not installed (scripts/setup.sh installs it)";
        std::string why;
        ASSERT_TRUE(session.Start(why)) << why;
        config.InterCharDelay = 0;
        config.KeyAppSpecified = true;
        config.NumFields = 1;
        std::string error;
        transfer = MakeWaylandKeystrokeTransfer(config, clock, pump, &prompts, error);
        ASSERT_TRUE(transfer) << error;
    }

    // A foot terminal titled `title` whose `cat` writes what it is typed to a file; the path.
    std::string OpenRecorder(const std::string& title) {
        std::string out = session.Folder() + "/" + title;
        QProcess* foot =
            session.Run("foot", {"--title", QString::fromStdString(title), "--app-id", "recorder", "sh", "-c",
                                 QString::fromStdString("exec cat > '" + out + "'")});
        EXPECT_TRUE(foot) << "foot did not start";
        EXPECT_TRUE(WaitFor([&] { return WindowTitled(title) != 0; }, 20000)) << title;
        return out;
    }

    WindowId WindowTitled(const std::string& title) {
        for (const WindowId window : transfer->Windows().TopLevelWindows())
            if (transfer->Windows().WindowTitle(window) == title) return window;
        return 0;
    }

    void TypeRecord(const std::string& macro) {
        fields[1] = Value::Text(macro);
        transfer->TransferRecord(fields);
    }

    SwaySession session;  // first in, last out: the windows go before their compositor
    Configuration config;
    FieldTable fields;
    MonotonicClock clock;
    PumpWithHook pump;
    FakeUserPrompts prompts;
    std::unique_ptr<WaylandKeystrokeTransfer> transfer;
};

// "    4.04 g µ °C €" and so on, Windows-1252.
std::string Reading(int i) {
    char line[40];
    std::snprintf(line, sizeof line,
                  "%8.2f g \xB5 \xB0"
                  "C \x80",
                  1.01 * i);
    return line;
}

TEST_F(KeystrokesOnSway, FortyReadingsInABurstArriveExactlyAndInOrderEveryRun) {
    for (int run = 1; run <= 3; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        const std::string out = OpenRecorder("Recorder " + std::to_string(run));
        config.KeyAppTitle = "recorder " + std::to_string(run);
        std::string expected;
        for (int i = 1; i <= 40; ++i) {
            TypeRecord(Reading(i) + "~");
            expected += Cp1252ToUtf8(Reading(i)) + "\n";
        }
        EXPECT_TRUE(WaitFor([&] { return WholeFile(out).size() >= expected.size(); }, 20000));
        EXPECT_EQ(WholeFile(out), expected);
        EXPECT_TRUE(prompts.Messages.empty());
    }
}

TEST_F(KeystrokesOnSway, TheFocusGoesBackToTheWindowThatHadIt) {
    const std::string out = OpenRecorder("Behind");
    const std::string frontOut = OpenRecorder("In Front");
    const WindowId front = WindowTitled("In Front");
    ASSERT_TRUE(WaitFor([&] { return transfer->Windows().ForegroundWindow() == front; }, 10000));
    config.KeyAppTitle = "behind";
    TypeRecord("12.5 g~");
    EXPECT_TRUE(WaitFor([&] { return WholeFile(out) == "12.5 g\n"; }, 20000)) << WholeFile(out);
    EXPECT_EQ(transfer->Windows().ForegroundWindow(), front);
    EXPECT_TRUE(transfer->Windows().HasKeyboardFocus(front));
    EXPECT_EQ(WholeFile(frontOut), "");
}

TEST_F(KeystrokesOnSway, AWindowThatTakesTheFocusMidRecordGetsNoneOfIt) {
    const std::string out = OpenRecorder("Steady");
    const std::string thiefOut = OpenRecorder("Thief");
    const WindowId thief = WindowTitled("Thief");
    config.KeyAppTitle = "steady";
    config.InterCharDelay = 20;
    int waits = 0;
    bool thiefHadFocus = false;
    pump.OnWait = [&] {
        if (++waits != 12) return;
        EXPECT_TRUE(session.Command("[title=\"^Thief$\"] focus"));
        // Asked of the compositor (a round trip) before the typing goes on.
        thiefHadFocus = transfer->Windows().HasKeyboardFocus(thief);
    };
    const std::string record = "The quick brown fox 0123456789 jumps over the lazy dog";
    TypeRecord(record + "~");
    pump.OnWait = nullptr;
    EXPECT_TRUE(thiefHadFocus) << "the other window never took the focus";
    EXPECT_TRUE(WaitFor([&] { return WholeFile(out) == record + "\n"; }, 20000)) << WholeFile(out);
    // Whatever reached the thief comes out with its next Enter.
    config.KeyAppTitle = "thief";
    config.InterCharDelay = 0;
    TypeRecord("~");
    EXPECT_TRUE(WaitFor([&] { return !WholeFile(thiefOut).empty(); }, 20000));
    EXPECT_EQ(WholeFile(thiefOut), "\n");
    EXPECT_TRUE(prompts.Messages.empty());
}

// "Pick Window..." on a wlroots compositor: the window the user clicks (activates; here sway
// does it, as a click does) is the one picked, and the focus goes back to the window that had
// it (the dialog). A pick that was cancelled answers nothing.
TEST_F(KeystrokesOnSway, PickWindowTakesTheWindowTheUserActivatesAndGivesTheFocusBack) {
    OpenRecorder("Pick Start");
    OpenRecorder("Pick Target - Book1");
    std::string why;
    std::unique_ptr<WaylandConnection> connection = WaylandConnection::Open(why);
    ASSERT_NE(connection, nullptr) << why;
    std::unique_ptr<WlrWindowSystem> windows = WlrWindowSystem::Create(*connection, why);
    ASSERT_NE(windows, nullptr) << why;
    const auto titled = [&](const std::string& title) {
        for (const WindowId window : windows->TopLevelWindows())
            if (windows->WindowTitle(window) == title) return window;
        return WindowId{0};
    };
    const WindowId start = titled("Pick Start"), target = titled("Pick Target - Book1");
    ASSERT_NE(start, 0u);
    ASSERT_NE(target, 0u);
    ASSERT_TRUE(session.Command("[title=\"^Pick Start$\"] focus"));
    ASSERT_TRUE(WaitFor([&] { return windows->ForegroundWindow() == start; }, 10000));
    ASSERT_TRUE(windows->CanPickWindow());

    std::vector<WindowId> cancelledAnswers, answers;
    ASSERT_TRUE(windows->PickWindow([&](WindowId window) { cancelledAnswers.push_back(window); }));
    windows->CancelPick();
    ASSERT_TRUE(session.Command("[title=\"^Pick Target\"] focus"));
    ASSERT_TRUE(WaitFor([&] { return windows->ForegroundWindow() == target; }, 10000));

    // Picked from the target this time: the start window is the one clicked.
    ASSERT_TRUE(windows->PickWindow([&](WindowId window) { answers.push_back(window); }));
    ASSERT_TRUE(session.Command("[title=\"^Pick Start$\"] focus"));
    ASSERT_TRUE(WaitFor([&] { return !answers.empty(); }, 10000));
    EXPECT_EQ(answers, std::vector<WindowId>{start});
    EXPECT_TRUE(cancelledAnswers.empty()) << "a cancelled pick answered";
    // The window that had the focus when the pick began has it again.
    EXPECT_TRUE(WaitFor([&] { return windows->ForegroundWindow() == target; }, 10000));
    EXPECT_TRUE(windows->HasKeyboardFocus(target));
    EXPECT_EQ(windows->WindowTitle(answers.front()), "Pick Start");
}

// With XWayland beside the compositor, a target the compositor does not list is an X11 window:
// it is typed into through X11 (here the X server of scripts/test, which sway does not list).
TEST_F(KeystrokesOnSway, AnX11WindowTheCompositorDoesNotListIsTypedIntoThroughX11) {
    if (!std::getenv("DISPLAY"))
        GTEST_SKIP() << "needs an X display: DISPLAY is not set (scripts/test starts Xvfb)";
    std::string why;
    std::shared_ptr<X11KeystrokeTransfer> x11 = MakeX11KeystrokeTransfer(config, clock, pump, &prompts, why);
    ASSERT_TRUE(x11) << why;
    const std::string title = "X11 Target " + std::to_string(::getpid());
    const std::string x11Out = session.Folder() + "/x11-target";
    QProcess target;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "xcb");
    env.remove("WAYLAND_DISPLAY");
    target.setProcessEnvironment(env);
    target.start(KEYS_TARGET,
                 {"--title", QString::fromStdString(title), "--out", QString::fromStdString(x11Out)});
    ASSERT_TRUE(target.waitForStarted(10000));
    auto x11Titled = [&] {
        for (const WindowId w : x11->Windows().TopLevelWindows())
            if (x11->Windows().WindowTitle(w) == title) return true;
        return false;
    };
    ASSERT_TRUE(WaitFor(x11Titled, 20000));
    const std::string waylandOut = OpenRecorder("Wayland Target");

    std::shared_ptr<WaylandKeystrokeTransfer> wayland(std::move(transfer));
    XWaylandFallbackTransfer both(config, wayland, wayland->Windows(), x11, x11->Windows());
    config.KeyAppTitle = title;
    fields[1] = Value::Text("to X11~");
    both.TransferRecord(fields);
    EXPECT_TRUE(WaitFor([&] { return WholeFile(x11Out) == "to X11\n"; }, 20000)) << WholeFile(x11Out);
    // A window the compositor lists goes through Wayland, as before.
    config.KeyAppTitle = "wayland target";
    fields[1] = Value::Text("to Wayland~");
    both.TransferRecord(fields);
    EXPECT_TRUE(WaitFor([&] { return WholeFile(waylandOut) == "to Wayland\n"; }, 20000))
        << WholeFile(waylandOut);
    EXPECT_EQ(WholeFile(x11Out), "to X11\n");
    EXPECT_TRUE(prompts.Messages.empty());
    target.kill();
    target.waitForFinished(5000);
}

// Presses of a keyboard of its own, as a person at another keyboard would.
class SecondKeyboard {
public:
    bool Open(std::string& why) {
        connection_ = WaylandConnection::Open(why);
        if (connection_) sink_ = VirtualKeyboard::Create(*connection_, why);
        if (sink_) keys_ = std::make_unique<WaylandKeyboardInjector>(*sink_, sink_->Keymap());
        return keys_ != nullptr;
    }
    void Chord(std::initializer_list<int> virtualKeys) {
        for (const int vk : virtualKeys) keys_->KeyDown(vk);
        for (auto vk = std::rbegin(virtualKeys); vk != std::rend(virtualKeys); ++vk) keys_->KeyUp(*vk);
        keys_->Flush();
    }

private:
    std::unique_ptr<WaylandConnection> connection_;
    std::unique_ptr<VirtualKeyboard> sink_;
    std::unique_ptr<WaylandKeyboardInjector> keys_;
};

TEST_F(KeystrokesOnSway, AHotKeyIsASwayBindingThatFiresAndIsGoneAfterUnload) {
    const std::string out = OpenRecorder("Focused");
    // A run that was killed left a binding behind, noted in the runtime folder (with a line
    // that is no combination, which must not reach sway).
    const std::string runtime = session.Folder() + "/runtime-of-the-test";
    std::filesystem::create_directories(runtime);
    ::setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    long ended = 0;
    QProcess done;
    done.start("true", {});
    ASSERT_TRUE(done.waitForStarted(10000));
    ended = static_cast<long>(done.processId());
    done.waitForFinished(10000);
    ASSERT_TRUE(session.Command("bindsym --no-repeat Ctrl+Alt+m nop tessaron-hot-key " +
                                std::to_string(ended) + ".3"));
    const std::string note = runtime + "/tessaron-sway-hot-keys." + std::to_string(ended);
    const std::string injected = session.Folder() + "/injected";
    std::ofstream(note) << "Ctrl+Alt+m\nCtrl+Alt+n nop; exec touch " << injected << "\n";

    std::string why;
    std::unique_ptr<SwayHotKeyRegistrar> hotKeys = SwayHotKeyRegistrar::Open(why);
    ASSERT_TRUE(hotKeys) << why;
    EXPECT_FALSE(session.Command("unbindsym --no-repeat Ctrl+Alt+m"))
        << "the ended run's binding is still there";
    EXPECT_FALSE(std::filesystem::exists(note));
    EXPECT_FALSE(std::filesystem::exists(injected));
    std::vector<int> fired;
    hotKeys->SetCallback([&](int id) { fired.push_back(id); });
    ASSERT_TRUE(hotKeys->Register(7, HotKeyModControl | HotKeyModAlt, 'J'));
    EXPECT_EQ(hotKeys->Combination(7), "Ctrl+Alt+j");
    // One combination once; the user's own binding of the sway configuration is left alone.
    EXPECT_FALSE(hotKeys->Register(8, HotKeyModControl | HotKeyModAlt, 'J'));
    EXPECT_FALSE(hotKeys->Register(9, HotKeyModControl | HotKeyModAlt, 'K'));
    ASSERT_TRUE(hotKeys->Register(10, HotKeyModShift, 117));  // Shift+F6
    EXPECT_EQ(WholeFile(runtime + "/tessaron-sway-hot-keys." + std::to_string(::getpid())),
              "Ctrl+Alt+j\nShift+F6\n");

    SecondKeyboard keyboard;
    ASSERT_TRUE(keyboard.Open(why)) << why;
    keyboard.Chord({17, 18, 'J'});
    ASSERT_TRUE(WaitFor([&] { return !fired.empty(); }, 10000));
    keyboard.Chord({16, 117});
    ASSERT_TRUE(WaitFor([&] { return fired.size() == 2; }, 10000));
    EXPECT_EQ(fired, (std::vector<int>{7, 10}));
    // sway kept the presses from the window that has the focus.
    keyboard.Chord({13});
    EXPECT_TRUE(WaitFor([&] { return WholeFile(out) == "\n"; }, 10000)) << WholeFile(out);

    hotKeys->Unregister(7);
    EXPECT_FALSE(session.Command("unbindsym --no-repeat Ctrl+Alt+j")) << "the binding is still there";
    hotKeys.reset();  // the end of the registrar removes the rest
    EXPECT_FALSE(session.Command("unbindsym --no-repeat Shift+F6")) << "the binding is still there";
    EXPECT_FALSE(std::filesystem::exists(runtime + "/tessaron-sway-hot-keys." + std::to_string(::getpid())));
    EXPECT_TRUE(session.Command("unbindsym Ctrl+Alt+k")) << "the user's own binding is gone";
}

}  // namespace
}  // namespace tessaron

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
