// Records typed into real windows on a private X server, read back byte for byte.
#include <gtest/gtest.h>

#include <QCoreApplication>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <random>
#include <string>

#include "config/text_codec.h"
#include "fakes/fake_user_prompts.h"
#include "platform/x11/x11_connection.h"
#include "platform/x11/x11_keyboard.h"
#include "platform/x11/x11_keystrokes.h"
#include "platform/x11/x11_window_system.h"
#include "x_session.h"

// Xlib after Qt and the project's headers: its macros (Bool, Status, None) break them.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace tessaron {
namespace {

class KeystrokesOnX : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY"))
            GTEST_SKIP() << "needs an X display: DISPLAY is not set (scripts/test starts Xvfb)";
        std::string why;
        // A server of its own, so that tests typing in parallel do not share a keyboard focus.
        if (!session.Start(why)) GTEST_SKIP() << "cannot start a private X server: " << why;
        config.InterCharDelay = 0;
        config.KeyAppSpecified = true;
        config.NumFields = 1;
        std::string error;
        transfer = MakeX11KeystrokeTransfer(config, clock, pump, &prompts, error);
        ASSERT_TRUE(transfer) << error;
    }

    std::unique_ptr<TargetWindow> OpenTarget(const std::string& title, bool minimized = false) {
        auto target = std::make_unique<TargetWindow>(title, session.Folder() + "/" + title, minimized);
        EXPECT_TRUE(target->Started()) << title;
        EXPECT_TRUE(WaitUntil([&] { return WindowTitled(title) != 0; }, 20000)) << title;
        return target;
    }

    WindowId WindowTitled(const std::string& title) {
        for (const WindowId window : transfer->Windows().TopLevelWindows())
            if (transfer->Windows().WindowTitle(window) == title) return window;
        return 0;
    }

    // Types one record made of `macro` (a single field, no postamble).
    void TypeRecord(const std::string& macro) {
        fields[1] = Value::Text(macro);
        transfer->TransferRecord(fields);
    }

    XSession session;  // first in, last out: the windows go before their server
    Configuration config;
    FieldTable fields;
    SteadyClock clock;
    QtEventPump pump;
    FakeUserPrompts prompts;
    std::unique_ptr<X11KeystrokeTransfer> transfer;
};

TEST_F(KeystrokesOnX, TypesARecordExactly) {
    auto target = OpenTarget("Keys Target A");
    config.KeyAppTitle = "target a";
    config.NumFields = 3;
    config.RecordPreamble = "REC ";
    config.FieldPostamble[1] = "{TAB}";
    config.FieldPostamble[2] = "{ENTER}";
    config.FieldPostamble[3] = "~";
    fields[1] = Value::Text("Hello World 123");
    fields[2] = Value::Text("!@#$&*_|:\"<>?{+}{^}{%}{~}{(}{)}{{}{}}[]\\;',./`-=");
    fields[3] =
        Value::Text("x{y 3}z {A 2} \xB0\xB5\xE9\xC4\x80\xA7");  // degree micro e-acute A-umlaut euro section
    transfer->TransferRecord(fields);
    const std::string expected = Cp1252ToUtf8(
        "REC Hello World 123\t!@#$&*_|:\"<>?+^%~(){}[]\\;',./`-=\nxyyyz AA \xB0\xB5\xE9\xC4\x80\xA7\n");
    EXPECT_TRUE(target->WaitForText(expected)) << target->Text();
    EXPECT_EQ(config.KeyAppTitle, "TARGET A");
    for (int i = 1; i <= 4; ++i) EXPECT_TRUE(fields[i].IsEmpty());
}

TEST_F(KeystrokesOnX, TypesCtrlAndAltCombinations) {
    auto target = OpenTarget("Keys Target Combos");
    config.KeyAppTitle = "combos";
    TypeRecord("a^b%c^+dz");
    EXPECT_TRUE(target->WaitForText("az")) << target->Text();
    EXPECT_TRUE(WaitUntil([&] { return target->Keys() == "Ctrl+B\nAlt+C\nCtrl+Shift+D\n"; }, 20000))
        << target->Keys();
}

TEST_F(KeystrokesOnX, CapsLockOnStillTypesTheTextAsGiven) {
    auto target = OpenTarget("Keys Target Caps");
    config.KeyAppTitle = "caps";
    X11KeyboardInjector& keyboard = transfer->Keyboard();
    keyboard.KeyDown(20);
    keyboard.KeyUp(20);
    keyboard.Flush();
    ASSERT_TRUE(WaitUntil([&] { return keyboard.CapsLockOn(); }, 5000));
    TypeRecord("abc ABC +x +A 1!");
    EXPECT_TRUE(target->WaitForText("abc ABC X a 1!")) << target->Text();
    EXPECT_TRUE(keyboard.CapsLockOn());
}

TEST_F(KeystrokesOnX, FindsTheTargetByPartOfItsTitleUnderAnotherWindow) {
    auto wanted = OpenTarget("Keys Target Wanted");
    auto onTop = OpenTarget("Keys Target On Top");
    X11WindowSystem& windows = transfer->Windows();
    const WindowId top = WindowTitled("Keys Target On Top");
    ASSERT_TRUE(windows.Activate(top));
    ASSERT_TRUE(WaitUntil([&] { return windows.ForegroundWindow() == top; }, 5000));
    ASSERT_EQ(windows.TopLevelWindows().front(), top);

    config.KeyAppTitle = "  get wan";
    TypeRecord("12.5 g~");
    EXPECT_TRUE(wanted->WaitForText("12.5 g\n")) << wanted->Text();
    EXPECT_EQ(config.KeyAppTitle, "GET WAN");
    // Back to the window that was in front, which received nothing.
    EXPECT_TRUE(WaitUntil([&] { return windows.ForegroundWindow() == top; }, 5000));
    EXPECT_EQ(onTop->Text(), "");
}

// The window found is kept for the next records while it is there under its title; a new
// title or a closed window makes the next record look again, and find the other window.
TEST_F(KeystrokesOnX, TheKeptTargetIsLookedForAgainWhenItIsRenamedOrCloses) {
    auto first = OpenTarget("Keys Target Kept");
    config.KeyAppTitle = "target kept";
    TypeRecord("1~");
    ASSERT_TRUE(first->WaitForText("1\n")) << first->Text();

    // Renamed the way a program renames its window: both title properties change.
    std::string error;
    auto other = X11Connection::Open(error);
    ASSERT_TRUE(other) << error;
    const ::Window renamed = WindowTitled("Keys Target Kept");
    const std::string title = "Keys Target Renamed";
    for (const char* property : {"_NET_WM_NAME", "WM_NAME"})
        XChangeProperty(other->Dpy(), renamed, other->Atom(property),
                        std::string(property) == "WM_NAME" ? XA_STRING : other->Atom("UTF8_STRING"), 8,
                        PropModeReplace, reinterpret_cast<const unsigned char*>(title.data()),
                        static_cast<int>(title.size()));
    XSync(other->Dpy(), False);
    auto second = OpenTarget("Keys Target Kept Two");
    TypeRecord("2~");
    ASSERT_TRUE(second->WaitForText("2\n")) << second->Text();
    EXPECT_EQ(first->Text(), "1\n");

    second.reset();  // the window closes
    auto third = OpenTarget("Keys Target Kept Three");
    TypeRecord("3~");
    EXPECT_TRUE(third->WaitForText("3\n")) << third->Text();
    EXPECT_EQ(first->Text(), "1\n");
}

TEST_F(KeystrokesOnX, MatchesATitleWithADashAsWindows1252) {
    // The window manager holds the title in UTF-8; the configuration holds the bytes a user
    // typed into the target dialog, "\x97" for the em dash.
    const std::string title = "Untitled 1 \x97 LibreOffice Calc";
    TargetWindow target(Cp1252ToUtf8(title), session.Folder() + "/dash");
    ASSERT_TRUE(target.Started());
    ASSERT_TRUE(WaitUntil([&] { return WindowTitled(title) != 0; }, 20000));
    config.KeyAppTitle = "1 \x97 libre";
    TypeRecord("Preis \x80~");
    EXPECT_TRUE(target.WaitForText("Preis \xE2\x82\xAC\n")) << target.Text();
    EXPECT_EQ(config.KeyAppTitle, "1 \x97 LIBRE");
}

TEST_F(KeystrokesOnX, RestoresAMinimizedTargetAndMinimizesItAgain) {
    std::string why;
    if (!session.StartWindowManager(why)) GTEST_SKIP() << "minimizing needs a window manager: " << why;
    auto front = OpenTarget("Keys Target Front");
    auto hidden = OpenTarget("Keys Target Hidden", true);
    X11WindowSystem& windows = transfer->Windows();
    const WindowId frontId = WindowTitled("Keys Target Front");
    const WindowId hiddenId = WindowTitled("Keys Target Hidden");
    ASSERT_TRUE(WaitUntil([&] { return windows.IsMinimized(hiddenId); }, 10000));
    ASSERT_TRUE(windows.Activate(frontId));
    ASSERT_TRUE(WaitUntil([&] { return windows.ForegroundWindow() == frontId; }, 5000));

    config.KeyAppTitle = "hidden";
    TypeRecord("Weight 7{TAB}kg");
    EXPECT_TRUE(hidden->WaitForText("Weight 7\tkg")) << hidden->Text();
    EXPECT_TRUE(transfer->Core().Finder().TargetWasMinimized());
    EXPECT_TRUE(WaitUntil([&] { return windows.IsMinimized(hiddenId); }, 5000));
    EXPECT_TRUE(WaitUntil([&] { return windows.ForegroundWindow() == frontId; }, 5000));
    EXPECT_EQ(front->Text(), "");
}

TEST_F(KeystrokesOnX, AWindowThatTakesTheFocusMidRecordGetsNoneOfIt) {
    std::string why;
    if (!session.StartWindowManager(why)) GTEST_SKIP() << "focus stealing needs a window manager: " << why;
    auto target = OpenTarget("Keys Target Steady");
    const std::string trigger = session.Folder() + "/grab-now";
    TargetWindow helper("Keys Helper", session.Folder() + "/helper", false, false, trigger);
    ASSERT_TRUE(helper.Started());
    ASSERT_TRUE(WaitUntil([&] { return WindowTitled("Keys Helper") != 0; }, 20000));
    X11WindowSystem& windows = transfer->Windows();
    const WindowId targetId = WindowTitled("Keys Target Steady");
    ASSERT_TRUE(windows.Activate(targetId));
    ASSERT_TRUE(WaitUntil([&] { return windows.ForegroundWindow() == targetId; }, 5000));

    // A few keys into the record, the helper activates itself (in the middle of a pause, its
    // timer being finer than the delay).
    ActiveWindowLog focusChanges;
    ASSERT_TRUE(focusChanges.Ok());
    focusChanges.Reset();
    config.KeyAppTitle = "steady";
    config.InterCharDelay = 20;
    int waits = 0;
    pump.OnWait = [&] {
        if (++waits == 12) std::ofstream(trigger).put('\n');
    };
    const std::string record = "The quick brown fox 0123456789 jumps over the lazy dog~";
    TypeRecord(record);
    pump.OnWait = nullptr;
    // To the helper and back: the target was in front at the start and stays there.
    EXPECT_GE(focusChanges.Changes(), 2) << "the helper never took the focus";
    EXPECT_TRUE(target->WaitForText("The quick brown fox 0123456789 jumps over the lazy dog\n"))
        << target->Text();
    EXPECT_EQ(helper.Text(), "");
    EXPECT_TRUE(prompts.Messages.empty());
}

TEST_F(KeystrokesOnX, StartsTheTargetFromItsCommandLine) {
    const std::string out = session.Folder() + "/launched";
    config.KeyAppTitle = "";
    config.KeyAppCommand = std::string(KEYS_TARGET) + " --title \"Launched Keys Target\" --out " + out;
    transfer->Activate();
    TypeRecord("first~");
    EXPECT_EQ(config.KeyAppTitle, "LAUNCHED KEYS TARGET");
    EXPECT_TRUE(prompts.Messages.empty());
    EXPECT_TRUE(WaitUntil([&] { return ReadWholeFile(out) == "first\n"; }, 20000)) << ReadWholeFile(out);

    // The next record finds the started window by the title it gave.
    TypeRecord("second");
    EXPECT_TRUE(WaitUntil([&] { return ReadWholeFile(out) == "first\nsecond"; }, 20000))
        << ReadWholeFile(out);
    int launched = 0;
    for (const WindowId window : transfer->Windows().TopLevelWindows())
        launched += transfer->Windows().WindowTitle(window) == "Launched Keys Target";
    EXPECT_EQ(launched, 1);
    // The started program ends with its X server.
}

TEST_F(KeystrokesOnX, ReportsAProgramThatCannotBeStarted) {
    config.KeyAppTitle = "no such window";
    config.KeyAppCommand = "/nonexistent/tessaron-target --flag";
    transfer->Activate();
    TypeRecord("lost");
    ASSERT_EQ(prompts.Messages.size(), 1u);
    EXPECT_EQ(prompts.Messages[0].Title, "Tessaron Error");
    EXPECT_EQ(prompts.Messages[0].Text.rfind("Cannot Run Program: /nonexistent/tessaron-target --flag\r", 0),
              0u)
        << prompts.Messages[0].Text;
    EXPECT_GT(prompts.Messages[0].Text.size(),
              std::string("Cannot Run Program: /nonexistent/tessaron-target --flag\r").size());
    EXPECT_TRUE(fields[1].IsEmpty());
}

TEST_F(KeystrokesOnX, TwoThousandCharactersArriveIntactWithoutDelay) {
    auto target = OpenTarget("Keys Target Burst");
    config.KeyAppTitle = "burst";
    std::mt19937 random(20261218);
    const std::string alphabet = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 .,-";
    std::string text;
    for (int i = 0; i < 2000; ++i) text += alphabet[random() % alphabet.size()];
    // 2000 characters with about 40% capitals exceed one queue: two records.
    TypeRecord(text.substr(0, 1000));
    TypeRecord(text.substr(1000));
    EXPECT_TRUE(target->WaitForText(text, 60000)) << "received " << target->Text().size() << " bytes";
}

}  // namespace
}  // namespace tessaron

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
