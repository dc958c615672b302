#include <gtest/gtest.h>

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
    constexpr WindowId Device = 9;
    windows.Windows.push_back({Device, "Tessaron - Virtual Serial Device"});
    windows.Foreground = Device;
    Transfer().SetOwnWindowTest([](WindowId w) { return w == Device; });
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
