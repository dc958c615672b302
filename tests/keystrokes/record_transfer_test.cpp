#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "clocked_pump.h"
#include "fakes/fake_keyboard_injector.h"
#include "fakes/fake_user_prompts.h"
#include "fakes/fake_window_system.h"
#include "transfer/deliver.h"
#include "transfer/keystrokes/record_transfer.h"

namespace tessaron {
namespace {

constexpr WindowId Runtime = 1;
constexpr WindowId Other = 2;
constexpr WindowId Sheet = 3;
constexpr WindowId Editor = 4;
constexpr WindowId Helper = 5;

class RecordTransferTest : public ::testing::Test {
protected:
    RecordTransferTest() {
        config.NumFields = 2;
        config.InterCharDelay = 0;
        config.FieldPostamble[1] = "{TAB}";
        config.FieldPostamble[2] = "~";
        config.KeyAppSpecified = true;
        windows.Windows = {{Other, "Other Program"}, {Sheet, "Sheet DATA 1"}, {Runtime, "Tessaron - COM1"}};
        windows.Foreground = Other;
        fields[1] = Value::Text("12.5");
        fields[2] = Value::Text("g");
        fields[3] = Value::Text("surplus");
    }

    KeystrokeRecordTransfer& Transfer() {
        if (!transfer) {
            transfer =
                std::make_unique<KeystrokeRecordTransfer>(config, keyboard, windows, clock, pump, &prompts);
            transfer->SetRuntimeWindow(Runtime);
        }
        return *transfer;
    }
    void ExpectFieldsEmptied() {
        for (int i = 1; i <= 3; ++i) EXPECT_TRUE(fields[i].IsEmpty()) << "slot " << i;
    }

    Configuration config;
    FieldTable fields;
    FakeKeyboardInjector keyboard;
    FakeWindowSystem windows;
    FakeClock clock;
    ClockedPump pump{clock};
    FakeUserPrompts prompts;
    std::unique_ptr<KeystrokeRecordTransfer> transfer;
};

TEST_F(RecordTransferTest, RuntimeWindowInFrontTypesNothingButEmptiesTheFields) {
    config.KeyAppSpecified = false;
    windows.Foreground = Runtime;
    Transfer().TransferRecord(fields);
    EXPECT_TRUE(keyboard.Events.empty());
    EXPECT_TRUE(windows.Calls.empty());
    ExpectFieldsEmptied();
}

TEST_F(RecordTransferTest, AnotherOfTheProgramsOwnWindowsInFrontTypesNothing) {
    config.KeyAppSpecified = false;
    constexpr WindowId device = 9;
    windows.Windows.push_back({device, "Tessaron - Virtual Serial Device"});
    windows.Foreground = device;
    Transfer().SetOwnWindowTest([](WindowId w) { return w == device; });
    Transfer().TransferRecord(fields);
    EXPECT_TRUE(keyboard.Events.empty());
    ExpectFieldsEmptied();
}

TEST_F(RecordTransferTest, WithoutTargetTypesIntoTheWindowInFront) {
    config.KeyAppSpecified = false;
    config.RecordPreamble = "#";
    Transfer().TransferRecord(fields);
    EXPECT_EQ(keyboard.Typed, "#12.5\tg\r");
    EXPECT_TRUE(windows.Calls.empty());
    ExpectFieldsEmptied();
}

// A named target that no window has is told once, not at every record, and again when a
// window has it; a new activation starts afresh.
TEST_F(RecordTransferTest, AMissingTargetIsToldOnceAndAgainWhenItIsFound) {
    std::vector<std::string> briefs, lines;
    Transfer().SetNotice([&](const std::string& brief, const std::string& line) {
        briefs.push_back(brief);
        lines.push_back(line);
    });
    config.KeyAppTitle = "gnumeric";
    const auto record = [&] {
        fields[1] = Value::Text("12.5");
        fields[2] = Value::Text("g");
        Transfer().TransferRecord(fields);
    };
    record();
    record();
    ASSERT_EQ(briefs, std::vector<std::string>{"Cannot Find Window: GNUMERIC"});
    EXPECT_EQ(
        lines[0],
        "Send Keystrokes: no window's title contains GNUMERIC; until one does, records are typed into the "
        "window in front (never into Tessaron's own)");
    EXPECT_EQ(keyboard.Typed, "12.5\tg\r12.5\tg\r");  // into the window in front, as before
    EXPECT_TRUE(prompts.Messages.empty());            // no box for it

    windows.Windows.push_back({Editor, "data.csv - Gnumeric"});
    record();
    record();
    EXPECT_EQ(briefs, (std::vector<std::string>{"Cannot Find Window: GNUMERIC", "Window Found: GNUMERIC"}));
    EXPECT_EQ(lines[1],
              "Send Keystrokes: a window whose title contains GNUMERIC is there again; records are "
              "typed into it");

    std::erase_if(windows.Windows, [](const FakeWindowSystem::Window& w) { return w.Id == Editor; });
    record();
    EXPECT_EQ(briefs.size(), 3u);
    Transfer().Activate();
    record();
    EXPECT_EQ(briefs.size(), 4u);
    EXPECT_EQ(briefs.back(), "Cannot Find Window: GNUMERIC");
}

TEST_F(RecordTransferTest, FindsTheTargetByPartOfItsTitleAndReturnsAfterwards) {
    config.KeyAppTitle = " data ";
    Transfer().TransferRecord(fields);
    EXPECT_EQ(config.KeyAppTitle, "DATA");
    EXPECT_EQ(keyboard.Typed, "12.5\tg\r");
    EXPECT_EQ(windows.Calls, (std::vector<std::string>{"Activate 3", "Show 3", "Activate 2"}));
    EXPECT_EQ(windows.Foreground, Other);
    ExpectFieldsEmptied();
}

TEST_F(RecordTransferTest, TheTargetInFrontIsNotActivatedAgain) {
    config.KeyAppTitle = "other";
    Transfer().TransferRecord(fields);
    EXPECT_EQ(keyboard.Typed, "12.5\tg\r");
    EXPECT_TRUE(windows.Calls.empty());
}

// The window found by its title is kept while it is there under that title: a burst of
// records costs one search; a window that goes or is renamed, or another title to look for,
// makes the next record search again. A desktop that tells nothing is searched every time.
TEST(RecordTransferTarget, TheFoundTargetIsKeptUntilItGoesOrIsRenamed) {
    struct Case {
        const char* name;
        std::function<void(FakeWindowSystem&, Configuration&)> between;  // after the second record
        int searches;                                                    // for four records
        WindowId typedInto;                                              // the fourth record
    };
    const Case cases[] = {
        {"nothing changes", [](FakeWindowSystem&, Configuration&) {}, 1, Sheet},
        {"the window goes and another one comes",
         [](FakeWindowSystem& w, Configuration&) {
             w.Windows.erase(w.Windows.begin() + 1);
             w.Windows.push_back({Editor, "Sheet 2"});
         },
         2, Editor},
        {"the window is renamed",
         [](FakeWindowSystem& w, Configuration&) {
             w.Find(Sheet)->Title = "Report";
             w.Windows.push_back({Editor, "Sheet 2"});
         },
         2, Editor},
        {"another title to look for", [](FakeWindowSystem&, Configuration& c) { c.KeyAppTitle = "program"; },
         2, Other},
        {"a desktop that tells nothing",
         [](FakeWindowSystem& w, Configuration&) { w.TellsTargetChanges = false; }, 3, Sheet},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Configuration config;
        config.InterCharDelay = 0;
        config.KeyAppSpecified = true;
        config.KeyAppTitle = "sheet";
        FakeWindowSystem windows;
        windows.Windows = {{Other, "Other Program"}, {Sheet, "Sheet DATA 1"}, {Runtime, "Tessaron - COM1"}};
        windows.Foreground = Other;
        FakeKeyboardInjector keyboard;
        keyboard.FocusedWindow = [&windows] { return windows.Foreground; };
        FakeClock clock;
        ClockedPump pump{clock};
        KeystrokeRecordTransfer transfer(config, keyboard, windows, clock, pump, nullptr);
        transfer.SetRuntimeWindow(Runtime);
        FieldTable fields;
        for (int record = 1; record <= 4; ++record) {
            if (record == 3) c.between(windows, config);
            if (record == 4) keyboard.TypedInto.clear();
            fields[1] = Value::Text("12.5");
            transfer.TransferRecord(fields);
        }
        EXPECT_EQ(windows.Searches, c.searches);
        EXPECT_EQ(keyboard.TypedInto, (std::map<uint64_t, std::string>{{c.typedInto, "12.5"}}));
    }
}

TEST_F(RecordTransferTest, AMinimizedTargetIsRestoredAndMinimizedAgain) {
    config.KeyAppTitle = "sheet";
    windows.Find(Sheet)->Minimized = true;
    Transfer().TransferRecord(fields);
    EXPECT_EQ(keyboard.Typed, "12.5\tg\r");
    EXPECT_TRUE(Transfer().Finder().TargetWasMinimized());
    EXPECT_EQ(windows.Calls,
              (std::vector<std::string>{"Activate 3", "Restore 3", "Minimize 3", "Activate 2"}));
}

TEST_F(RecordTransferTest, TargetThatCannotBeActivatedLeavesTheKeysToTheWindowInFront) {
    config.KeyAppTitle = "sheet";
    windows.ActivationWorks = false;
    windows.Foreground = Runtime;
    Transfer().TransferRecord(fields);
    EXPECT_TRUE(keyboard.Events.empty());
    ExpectFieldsEmptied();
}

TEST_F(RecordTransferTest, ProgramThatCannotBeStartedIsReported) {
    config.KeyAppTitle = "nowhere";
    config.KeyAppCommand = "/no/such/program --flag";
    windows.NextLaunch = {false, false, "No such file or directory"};
    Transfer().TransferRecord(fields);
    ASSERT_EQ(prompts.Messages.size(), 1u);
    EXPECT_EQ(prompts.Messages[0].Title, "Tessaron Error");
    EXPECT_EQ(prompts.Messages[0].Text,
              "Cannot Run Program: /no/such/program --flag\rNo such file or directory");
    EXPECT_EQ(prompts.Messages[0].Icon, MessageIcon::Exclamation);
    EXPECT_TRUE(keyboard.Events.empty());
    ExpectFieldsEmptied();

    // Tried again with the next record.
    fields[1] = Value::Text("13");
    Transfer().TransferRecord(fields);
    EXPECT_EQ(prompts.Messages.size(), 2u);
}

TEST_F(RecordTransferTest, EveryRecordThatCannotBeTypedIsToldAsTroubleAndATypedOneEndsIt) {
    struct Trouble : DeliveryTrouble {
        std::vector<std::string> Heard;
        void KeystrokesFailed(const std::string& message) override { Heard.push_back("failed: " + message); }
        void KeystrokesTyped() override { Heard.push_back("typed"); }
    } trouble;
    config.KeyAppTitle = "nowhere";
    config.KeyAppCommand = "/no/such/program";
    windows.NextLaunch = {false, false, "No such file or directory"};
    Transfer().SetTrouble(&trouble);
    Transfer().TransferRecord(fields);
    fields[1] = Value::Text("13");
    Transfer().TransferRecord(fields);
    // The spreadsheet is there now.
    config.KeyAppTitle = "sheet";
    fields[1] = Value::Text("14");
    Transfer().TransferRecord(fields);
    EXPECT_EQ(trouble.Heard,
              (std::vector<std::string>{"failed: Cannot Run Program: /no/such/program\rNo such "
                                        "file or directory",
                                        "failed: Cannot Run Program: /no/such/program\rNo such "
                                        "file or directory",
                                        "typed"}));
    EXPECT_EQ(prompts.Messages.size(), 2u);  // the message boxes stay as they were
}

TEST_F(RecordTransferTest, StartedProgramBecomesTheTargetAndGivesItsTitle) {
    config.KeyAppTitle = "";
    config.KeyAppCommand = "editor --new";
    Transfer();
    config.KeyAppCommand = "changed after activation";
    // The program's window comes to the front a few event loop rounds after the start.
    int rounds = 0;
    windows.OnLaunch = [&] {
        pump.OnPump = [&] {
            if (++rounds == 5) {
                windows.Windows.insert(windows.Windows.begin(), {Editor, "Untitled - Editor"});
                windows.Foreground = Editor;
            }
        };
    };
    const uint32_t start = clock.Ticks;
    Transfer().TransferRecord(fields);
    EXPECT_EQ(windows.Calls.front(), "Launch editor --new");
    EXPECT_EQ(config.KeyAppTitle, "UNTITLED - EDITOR");
    EXPECT_EQ(keyboard.Typed, "12.5\tg\r");
    EXPECT_GE(clock.Ticks - start, KeystrokeRecordTransfer::LaunchSettleMs);
    EXPECT_EQ(windows.Foreground, Editor);
    ExpectFieldsEmptied();
}

TEST_F(RecordTransferTest, AKeptTitleThatTheLaunchedWindowContainsStays) {
    config.KeyAppTitle = "Edit";
    config.KeyAppCommand = "editor";
    windows.OnLaunch = [&] {
        windows.Windows.insert(windows.Windows.begin(), {Editor, "Untitled - Editor"});
        windows.Foreground = Editor;
    };
    Transfer().TransferRecord(fields);
    EXPECT_EQ(config.KeyAppTitle, "EDIT");  // normalised by the search, kept by the launch
    EXPECT_EQ(keyboard.Typed, "12.5\tg\r");
}

TEST_F(RecordTransferTest, ProgramWhoseWindowNeverComesDropsTheRecordWithAMessage) {
    config.KeyAppTitle = "nowhere";
    config.KeyAppCommand = "daemon";
    const uint32_t start = clock.Ticks;
    Transfer().TransferRecord(fields);
    EXPECT_GE(clock.Ticks - start, KeystrokeRecordTransfer::LaunchWaitLimitMs);
    ASSERT_EQ(prompts.Messages.size(), 1u);
    EXPECT_EQ(prompts.Messages[0].Title, "Tessaron Error");
    EXPECT_NE(prompts.Messages[0].Text.find("daemon"), std::string::npos);
    EXPECT_TRUE(keyboard.Events.empty());
    ExpectFieldsEmptied();
}

TEST_F(RecordTransferTest, EveryActivationTakesANewCopyOfTheCommand) {
    config.KeyAppTitle = "nowhere";
    config.KeyAppCommand = "first";
    windows.NextLaunch = {false, false, "refused"};
    Dispatcher::Ports ports;
    ports.Keys = &Transfer();
    Dispatcher dispatcher(config, fields, ports);
    config.KeyAppCommand = "second";
    Transfer().TransferRecord(fields);
    dispatcher.Activate();
    Transfer().TransferRecord(fields);
    EXPECT_EQ(windows.Calls, (std::vector<std::string>{"Launch first", "Launch second"}));
}

// The window manager carries out activations a few event loop rounds after they are asked
// for, and the keys go to whichever window has the focus when they are pressed.
class FocusTest : public RecordTransferTest {
protected:
    FocusTest() {
        config.KeyAppTitle = "sheet";
        windows.Windows.push_back({Helper, "Helper"});
        windows.ActivationLagRounds = 3;
        pump.OnPump = [this] { windows.RunEventLoopRound(); };
        keyboard.FocusedWindow = [this] { return windows.Foreground; };
    }
    void TypeRecord(const std::string& weight, const std::string& unit) {
        fields[1] = Value::Text(weight);
        fields[2] = Value::Text(unit);
        Transfer().TransferRecord(fields);
    }
    // What the windows other than the target received.
    std::string TypedElsewhere() const {
        std::string elsewhere;
        for (const auto& [window, text] : keyboard.TypedInto)
            if (window != Sheet) elsewhere += text;
        return elsewhere;
    }
};

TEST_F(FocusTest, ABurstFromTheRuntimeWindowGoesWholeIntoTheTargetAndTheFocusStaysThere) {
    // With a delay the event loop runs while a record is typed, and with it the window manager.
    for (const int32_t delay : {0, 1}) {
        SCOPED_TRACE("delay " + std::to_string(delay));
        config.InterCharDelay = delay;
        keyboard.TypedInto.clear();
        windows.BringToTop(Runtime);
        windows.ForegroundChanges.clear();
        std::string expected;
        for (int i = 0; i < 5; ++i) {
            TypeRecord(std::to_string(i) + ".5", "g");
            expected += std::to_string(i) + ".5\tg\r";
        }
        EXPECT_EQ(keyboard.TypedInto[Sheet], expected);
        EXPECT_EQ(TypedElsewhere(), "");
        // One change of the focus for the whole burst: the runtime window takes no keys, so
        // the focus is not handed back to it after each record.
        EXPECT_EQ(windows.ForegroundChanges, (std::vector<WindowId>{Sheet}));
    }
}

TEST_F(FocusTest, TheReturnToAnotherProgramIsDoneBeforeTheNextRecordStarts) {
    struct Case {
        int lagRounds;
        int32_t interCharDelay;
    };
    for (const Case c : {Case{0, 0}, Case{3, 0}, Case{3, 1}, Case{20, 1}}) {
        SCOPED_TRACE("lag " + std::to_string(c.lagRounds) + ", delay " + std::to_string(c.interCharDelay));
        keyboard.TypedInto.clear();
        windows.ForegroundChanges.clear();
        windows.BringToTop(Other);
        windows.ForegroundChanges.clear();
        windows.ActivationLagRounds = c.lagRounds;
        config.InterCharDelay = c.interCharDelay;
        for (const char* weight : {"1.5", "2.5", "3.5"}) {
            TypeRecord(weight, "g");
            EXPECT_EQ(windows.Foreground, Other) << "back where the user was before the next record";
        }
        EXPECT_EQ(keyboard.TypedInto[Sheet], "1.5\tg\r2.5\tg\r3.5\tg\r");
        EXPECT_EQ(TypedElsewhere(), "");
        EXPECT_EQ(windows.ForegroundChanges,
                  (std::vector<WindowId>{Sheet, Other, Sheet, Other, Sheet, Other}));
    }
}

TEST_F(FocusTest, AWindowThatTakesTheFocusMidRecordGetsNothingAndTheRecordArrivesWhole) {
    struct Case {
        const char* name;
        int32_t interCharDelay;
        FakeKeyboardInjector::Event stealAfter;  // the key event after which the helper steals
    };
    const Case cases[] = {
        {"during the pause after a key", 1, {'2', false}},
        {"after Shift went down", 0, {16, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        keyboard.TypedInto.clear();
        windows.BringToTop(Other);
        config.InterCharDelay = c.interCharDelay;
        bool stolen = false;
        keyboard.AfterEvent = [&](const FakeKeyboardInjector::Event& event) {
            if (stolen || !(event == c.stealAfter)) return;
            stolen = true;
            windows.BringToTop(Helper);
        };
        TypeRecord("12.5", "Kg");
        EXPECT_TRUE(stolen);
        EXPECT_EQ(keyboard.TypedInto[Sheet], "12.5\tKg\r");
        EXPECT_EQ(TypedElsewhere(), "");
        EXPECT_TRUE(prompts.Messages.empty());
        EXPECT_EQ(windows.Foreground, Other);
    }
}

TEST_F(FocusTest, ATargetThatCannotGetTheFocusBackLosesTheRestOfTheRecordWithOneMessage) {
    windows.Foreground = Other;
    bool helperHolds = false;
    keyboard.AfterEvent = [&](const FakeKeyboardInjector::Event& event) {
        if (!helperHolds && event == FakeKeyboardInjector::Event{16, true}) {
            helperHolds = true;
            windows.BringToTop(Helper);
        }
    };
    // The helper takes the focus back in every round, whatever is asked for.
    pump.OnPump = [&] {
        windows.RunEventLoopRound();
        if (helperHolds) windows.BringToTop(Helper);
    };
    const uint32_t start = clock.Ticks;
    TypeRecord("12.5", "Kg");
    EXPECT_EQ(keyboard.TypedInto[Sheet], "12.5\t");
    EXPECT_EQ(TypedElsewhere(), "");
    EXPECT_GE(clock.Ticks - start, TargetWindowFinder::ForegroundWaitMs);
    EXPECT_LE(clock.Ticks - start, 3 * TargetWindowFinder::ForegroundWaitMs);
    // No key is left down for the window that has the focus now.
    ASSERT_FALSE(keyboard.Events.empty());
    EXPECT_EQ(keyboard.Events.back(), (FakeKeyboardInjector::Event{16, false}));
    ExpectFieldsEmptied();
    ASSERT_EQ(prompts.Messages.size(), 1u);
    EXPECT_EQ(prompts.Messages[0].Title, "Tessaron Error");
    EXPECT_EQ(prompts.Messages[0].Icon, MessageIcon::Exclamation);
    EXPECT_EQ(prompts.Messages[0].Text,
              "Cannot Type Into Window: SHEET\rThe window did not take the keyboard focus within 2 "
              "seconds; the rest of the record was not typed.");

    // The next record cannot get the focus either: nothing typed, nothing told again.
    TypeRecord("13.5", "g");
    EXPECT_EQ(keyboard.TypedInto[Sheet], "12.5\t");
    EXPECT_EQ(TypedElsewhere(), "");
    EXPECT_EQ(prompts.Messages.size(), 1u);

    // Once the helper lets go, records arrive again; a later failure is told again.
    helperHolds = false;
    TypeRecord("14.5", "g");
    EXPECT_EQ(keyboard.TypedInto[Sheet], "12.5\t14.5\tg\r");
    helperHolds = true;
    windows.BringToTop(Helper);
    TypeRecord("15.5", "g");
    ASSERT_EQ(prompts.Messages.size(), 2u);
    EXPECT_EQ(prompts.Messages[1].Text,
              "Cannot Type Into Window: SHEET\rThe window did not take the keyboard focus within 2 "
              "seconds; the record was not typed.");
}

TEST_F(RecordTransferTest, WaitsBetweenKeysKeepTheEventLoopRunning) {
    config.KeyAppSpecified = false;
    config.InterCharDelay = 3;
    fields[1] = Value::Text("ab");
    fields[2] = Value();
    config.FieldPostamble = {};
    Transfer().TransferRecord(fields);
    EXPECT_EQ(keyboard.Typed, "ab");
    EXPECT_EQ(pump.Waits, (std::vector<uint32_t>{3, 3, 3, 3}));
}

}  // namespace
}  // namespace tessaron
