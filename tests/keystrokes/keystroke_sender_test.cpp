#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "clocked_pump.h"
#include "fakes/fake_keyboard_injector.h"
#include "transfer/keystrokes/key_events.h"
#include "transfer/keystrokes/keystroke_sender.h"

namespace tessaron {
namespace {

using Event = FakeKeyboardInjector::Event;

class KeystrokeSenderTest : public ::testing::Test {
protected:
    FakeKeyboardInjector keyboard;
    FakeClock clock;
    ClockedPump pump{clock};
    KeystrokeSender sender{keyboard, clock, pump};
};

TEST(KeyEventSource, ModifierEntriesToggle) {
    KeyQueue queue;
    for (const uint16_t code : {16, 16, 65, 16, 16, 17, 67, 17}) queue.Push(code);
    KeyEventSource events(queue);
    events.Reset();
    std::vector<KeyEvent> seen;
    while (const auto event = events.NextKeyEvent()) seen.push_back(*event);
    const std::vector<KeyEvent> expected = {{16, true},  {16, false}, {65, true}, {65, false}, {16, true},
                                            {16, false}, {17, true},  {67, true}, {67, false}, {17, false}};
    EXPECT_EQ(seen, expected);
    EXPECT_FALSE(events.NextKeyEvent());

    // A reset in the middle starts over with every modifier up.
    events.Reset();
    events.NextKeyEvent();
    EXPECT_TRUE(events.ShiftDown());
    events.Reset();
    EXPECT_FALSE(events.ShiftDown());
    EXPECT_EQ(events.NextKeyEvent(), (KeyEvent{16, true}));
}

TEST_F(KeystrokeSenderTest, TheFocusGuardIsAskedBeforePressesThatFollowAPauseOrAModifierChange) {
    struct GuardCase {
        std::string Macro;
        int32_t Delay;
        std::string TypedBeforeEachAsk;  // what had been typed at each ask, "|" between them
    };
    const std::vector<GuardCase> cases = {
        {"abc", 0, ""},           // back to back: once, before the first key
        {"abc", 1, "|a|ab"},      // after every pause
        {"aBCd", 0, "|a|aBC"},    // the first key after Shift went down and after it came up
        {"a^bc", 0, "|a|a<^b>"},  // the same around Ctrl
        {"a%bc", 0, "|a|a<%b>"},  // and Alt, whose release is followed by a pause
    };
    for (const GuardCase& c : cases) {
        SCOPED_TRACE(c.Macro + " delay " + std::to_string(c.Delay));
        keyboard.Typed.clear();
        std::string asks;
        int count = 0;
        sender.SetInterCharDelay(c.Delay);
        sender.SetFocusGuard([&] {
            asks += (count++ ? "|" : "") + keyboard.Typed;
            return true;
        });
        EXPECT_EQ(sender.SendMacro(c.Macro), 0);
        EXPECT_EQ(asks, c.TypedBeforeEachAsk);
        EXPECT_FALSE(sender.Stopped());
    }
}

TEST_F(KeystrokeSenderTest, AGuardThatSaysNoStopsTheMacroAndReleasesTheModifiersHeld) {
    int asks = 0;
    sender.SetFocusGuard([&] { return ++asks < 2; });  // refuses the second ask: before the B
    EXPECT_EQ(sender.SendMacro("aBCd"), 0);
    EXPECT_TRUE(sender.Stopped());
    EXPECT_EQ(keyboard.Typed, "a");
    // a down, a up, Shift down, then Shift released without another key.
    EXPECT_EQ(keyboard.Events, (std::vector<Event>{{'A', true}, {'A', false}, {16, true}, {16, false}}));
    EXPECT_EQ(sender.EventsSent(), 3);
    EXPECT_EQ(keyboard.Restores, 1);

    // The next macro starts afresh.
    sender.SetFocusGuard({});
    EXPECT_EQ(sender.SendMacro("x"), 0);
    EXPECT_FALSE(sender.Stopped());
    EXPECT_EQ(keyboard.Typed, "ax");
}

TEST_F(KeystrokeSenderTest, TypesTextWithShiftAndModifiers) {
    struct TypeCase {
        std::string Macro;
        std::string Typed;
    };
    const std::vector<TypeCase> cases = {
        {"abc", "abc"},
        {"Abc", "Abc"},
        {"+A", "a"},  // toggle semantics
        {"+(ab)", "AB"},
        {"^c", "<^c>"},
        {"{ENTER 2}x~", "\r\rx\r"},
        {"{A 2}b", "AAb"},
        {"12.5 g{TAB}", "12.5 g\t"},
    };
    for (const TypeCase& c : cases) {
        SCOPED_TRACE(c.Macro);
        keyboard.Typed.clear();
        EXPECT_EQ(sender.SendMacro(c.Macro), 0);
        EXPECT_EQ(keyboard.Typed, c.Typed);
    }
}

TEST_F(KeystrokeSenderTest, PlusAGivesTheEventsOfALowerCaseA) {
    ASSERT_EQ(sender.SendMacro("+A"), 0);
    const std::vector<Event> expected = {{16, true},  {16, false}, {65, true},
                                         {65, false}, {16, true},  {16, false}};
    EXPECT_EQ(keyboard.Events, expected);
}

TEST_F(KeystrokeSenderTest, AMacroThatDoesNotParseTypesNothing) {
    EXPECT_EQ(sender.SendMacro("ab{FOO}"), 2);
    EXPECT_EQ(sender.SendMacro(std::string(1366, 'A')), 5);
    EXPECT_TRUE(keyboard.Events.empty());
    EXPECT_EQ(keyboard.Saves, 0);
}

TEST_F(KeystrokeSenderTest, CapsLockIsOffWhileTypingAndOnAgainAfterwards) {
    keyboard.CapsLock = true;
    ASSERT_EQ(sender.SendMacro("abc"), 0);
    EXPECT_EQ(keyboard.Typed, "abc");
    EXPECT_TRUE(keyboard.CapsLock);
    ASSERT_GE(keyboard.Events.size(), 4u);
    EXPECT_EQ(keyboard.Events.front(), (Event{20, true}));
    EXPECT_EQ(keyboard.Events.back(), (Event{20, false}));
    EXPECT_EQ(keyboard.Saves, 1);
    EXPECT_EQ(keyboard.Clears, 1);
    EXPECT_EQ(keyboard.Restores, 1);

    // With Caps Lock off it is not touched.
    keyboard.CapsLock = false;
    keyboard.Events.clear();
    ASSERT_EQ(sender.SendMacro("a"), 0);
    EXPECT_EQ(keyboard.Events, (std::vector<Event>{{65, true}, {65, false}}));
}

TEST_F(KeystrokeSenderTest, WaitsInterCharDelayAfterEveryEvent) {
    struct DelayCase {
        int32_t Delay;
        std::string Macro;
        uint32_t Waited;
    };
    const std::vector<DelayCase> cases = {
        {10, "a", 20}, {10, "A", 40}, {5, "ab", 20}, {0, "abc", 0}, {-3, "abc", 0},
    };
    for (const DelayCase& c : cases) {
        SCOPED_TRACE(c.Macro + " delay " + std::to_string(c.Delay));
        sender.SetInterCharDelay(c.Delay);
        const uint32_t start = clock.Ticks;
        ASSERT_EQ(sender.SendMacro(c.Macro), 0);
        EXPECT_EQ(clock.Ticks - start, c.Waited);
    }
}

TEST_F(KeystrokeSenderTest, PausesTwoSecondsAfterReleasingAlt) {
    ASSERT_EQ(sender.SendMacro("%fx"), 0);
    EXPECT_EQ(keyboard.Typed, "<%f>x");
    EXPECT_EQ(pump.Waits, std::vector<uint32_t>{2000});
    // The pause comes right after the Alt release, before the x.
    const std::vector<Event> expected = {{18, true},  {70, true}, {70, false},
                                         {18, false}, {88, true}, {88, false}};
    EXPECT_EQ(keyboard.Events, expected);
}

TEST_F(KeystrokeSenderTest, BackToBackShiftIsHeldOnceOverConsecutiveCapitals) {
    ASSERT_EQ(sender.SendMacro("ABc^(de)"), 0);
    EXPECT_EQ(keyboard.Typed, "ABc<^d><^e>");
    const std::vector<Event> merged = {{16, true},  {65, true}, {65, false}, {66, true}, {66, false},
                                       {16, false}, {67, true}, {67, false}, {17, true}, {68, true},
                                       {68, false}, {69, true}, {69, false}, {17, false}};
    EXPECT_EQ(keyboard.Events, merged);
    // With a delay every toggle is its own event, each followed by the delay.
    keyboard.Events.clear();
    sender.SetInterCharDelay(1);
    ASSERT_EQ(sender.SendMacro("AB"), 0);
    EXPECT_EQ(keyboard.Events.size(), 8u);
    EXPECT_EQ(pump.Waits.size(), 8u);
}

TEST_F(KeystrokeSenderTest, CharactersWithoutAKeyAreTypedAsThemselves) {
    keyboard.Missing = {0xB0};  // degree sign
    keyboard.DirectTyping = true;
    ASSERT_EQ(sender.SendMacro("21\xB0"
                               "C"),
              0);
    EXPECT_EQ(keyboard.Typed,
              "21\xB0"
              "C");
    keyboard.DirectTyping = false;
    keyboard.Typed.clear();
    ASSERT_EQ(sender.SendMacro("21\xB0"
                               "C"),
              0);
    EXPECT_EQ(keyboard.Typed, "21C");
}

}  // namespace
}  // namespace tessaron
