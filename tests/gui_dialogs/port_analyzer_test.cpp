#include <gtest/gtest.h>

#include <QCheckBox>
#include <QClipboard>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "dialog_rig.h"
#include "gui/widgets/control_char_box.h"
#include "gui/widgets/stream_view.h"
#include "gui/windows/port_analyzer_window.h"
#include "gui/windows/setup_window.h"
#include "gui/windows/virtual_device_window.h"
#include "platform/serial/qt_serial_device.h"
#include "platform_serial/pty_pair.h"
#include "support/temp_folder.h"

namespace tessaron {
namespace {

using dialog_test::Child;
using dialog_test::Rig;

struct AnalyzerRig {
    Rig rig;
    SetupWindow setupWindow{*rig.App};
    PortAnalyzerWindow* window = nullptr;
    PortAnalyzerWindow* part = nullptr;

    explicit AnalyzerRig(SerialDevice* device = nullptr) : rig(device) {}
    bool Open() {
        setupWindow.OpenPortAnalyzer();
        window = setupWindow.PortAnalyzer();
        part = window;
        return part != nullptr;
    }
    void Click(const char* name) { Child<QPushButton>(*window, name)->click(); }
    QString Text(const char* name) { return Child<QLineEdit>(*window, name)->text(); }
};

TEST(PortAnalyzer, OpensThePortUnderItsSettingsCaption) {
    AnalyzerRig r;
    r.rig.Config().ComPort = 2;
    r.rig.Config().BaudRate = 8;
    r.rig.Config().Parity = 0;
    r.rig.Config().DataBits = 3;
    ASSERT_TRUE(r.Open());
    EXPECT_EQ(r.window->windowTitle(), "Port Analyze - COM3:19200,None,Eight,1");
    EXPECT_TRUE(r.rig.App->Serial().IsPortOpen());
    EXPECT_EQ(r.rig.Device.OpenedPath, "/dev/ttyS2");
    EXPECT_TRUE(Child<QCheckBox>(*r.window, "Check1")->isVisible());
    EXPECT_FALSE(Child<QPushButton>(*r.window, "AnalyzeButton")->isEnabled());
}

TEST(PortAnalyzer, NoWindowWhenThePortDoesNotOpen) {
    AnalyzerRig r;
    r.rig.Device.FailOpen = true;
    EXPECT_FALSE(r.Open());
    EXPECT_EQ(r.window, nullptr);
    EXPECT_EQ(r.rig.Prompts.Messages.size(), 1u);
}

TEST(PortAnalyzer, ShowsReceivedBytesWithCountersAndCopiesTheSelection) {
    AnalyzerRig r;
    ASSERT_TRUE(r.Open());
    r.rig.Device.Incoming = std::string(
        "12.5\r\n\0"
        "7\r",
        9);
    r.part->OnTick();
    EXPECT_EQ(r.part->Shown(),
              "12.5\r\n\xFF"
              "7\r");
    r.part->OnTick();  // the displays follow on the next tick
    EXPECT_EQ(r.Text("BufByteCount"), "9");
    EXPECT_TRUE(Child<QPushButton>(*r.window, "AnalyzeButton")->isEnabled());
    EXPECT_EQ(r.Text("SelStartPosition"), "10");

    auto* buffer = Child<StreamView>(*r.window, "Buffer");
    buffer->Select(2, 6);  // ".5", CR and LF: up to the line break
    r.part->OnTick();
    EXPECT_EQ(r.Text("SelStartPosition"), "3");
    EXPECT_EQ(r.Text("SelByteCount"), "4");
    r.part->CopySelection();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QString(".5\r\n"));
    EXPECT_TRUE(dialog_test::SaveScreenshot(*r.window, "port_analyzer"));

    r.Click("BufferClearButton");
    r.part->OnTick();
    EXPECT_EQ(r.part->Monitor().RowCount(), 0u);
    EXPECT_TRUE(r.part->Shown().empty());
    EXPECT_EQ(r.Text("BufByteCount"), "0");
}

TEST(PortAnalyzer, PreInputTableDropsIgnoredLineFeeds) {
    AnalyzerRig r;
    r.rig.Config().PreInputTable['\n'] = "Ignore";
    ASSERT_TRUE(r.Open());
    Child<QCheckBox>(*r.window, "Check1")->setChecked(true);
    r.rig.Device.Incoming = "1\r\n2\r\n";
    r.part->OnTick();
    EXPECT_EQ(r.part->Shown(), "1\r2\r");
    EXPECT_EQ(r.part->Received(), "1\r\n2\r\n");
}

TEST(PortAnalyzer, AnalyzeAsksAndWritesTheGuessOnYesOnly) {
    AnalyzerRig r;
    ASSERT_TRUE(r.Open());
    EXPECT_FALSE(Child<QPushButton>(*r.window, "AnalyzeButton")->isEnabled());
    r.part->OnAnalyze();  // nothing received yet
    EXPECT_EQ(r.rig.Beeper.Beeps, 1);
    EXPECT_TRUE(r.rig.Prompts.Messages.empty());

    r.rig.Device.Incoming = "1,2,3\r";
    r.part->OnTick();
    r.rig.Prompts.MessageAnswers = {MessageAnswer::No, MessageAnswer::Yes};
    r.part->OnAnalyze();
    ASSERT_EQ(r.rig.Prompts.Messages.size(), 1u);
    const Message& m = r.rig.Prompts.Messages[0];
    EXPECT_EQ(m.Text,
              "Comma delimited records with  3 fields and Cr or CrLf at end of record.\r\r"
              "Configure Tessaron Using these Settings?");
    EXPECT_EQ(m.Title, "Input Analysis Best Guess");
    EXPECT_EQ(m.Buttons, MessageButtons::YesNo);
    EXPECT_FALSE(r.rig.Config().ConfigChanged);
    EXPECT_EQ(r.rig.Config().NumFields, 1);

    r.part->OnAnalyze();
    EXPECT_TRUE(r.rig.Config().ConfigChanged);
    EXPECT_EQ(r.rig.Config().NumFields, 3);
    EXPECT_EQ(r.rig.Config().RecordStructure, 1);
    EXPECT_EQ(r.rig.Config().EndOfRecordEvent, 0);
    EXPECT_EQ(r.rig.Config().RecordLength, 6);
    EXPECT_EQ(r.rig.Config().Delimiter, ",");
}

TEST(PortAnalyzer, ARecordLongerThanTheConfigurationHoldsIsRefusedOnYes) {
    AnalyzerRig r;
    ASSERT_TRUE(r.Open());
    r.rig.Device.Incoming = std::string(40000, '7');
    r.part->OnTick();
    r.rig.Prompts.MessageAnswers = {MessageAnswer::Yes};
    r.part->OnAnalyze();
    ASSERT_EQ(r.rig.Prompts.Messages.size(), 2u);
    EXPECT_EQ(r.rig.Prompts.Messages[1].Text, "Record Length Must Be Between 1 and 32766");
    EXPECT_EQ(r.rig.Prompts.Messages[1].Title, "Invalid Input");
    EXPECT_EQ(r.rig.Config().RecordLength, 0);
    EXPECT_FALSE(r.rig.Config().ConfigChanged);
}

TEST(PortAnalyzer, SendBreakAndDtrReachTheDevice) {
    AnalyzerRig r;
    ASSERT_TRUE(r.Open());
    r.window->SetOutputText("?\r");
    r.Click("SendButton");
    r.part->OnTick();
    EXPECT_EQ(r.rig.Device.Written, "?\r");
    EXPECT_EQ(r.window->OutputText(), "?\r");  // kept for the next Send

    r.Click("Command1");
    EXPECT_TRUE(r.rig.Device.Break);
    r.part->OnTick();
    EXPECT_TRUE(r.rig.Device.Break);
    r.part->OnTick();
    EXPECT_FALSE(r.rig.Device.Break);

    const int lowered = r.rig.Device.CountCalls("Escape 6");
    r.Click("DTRButton");
    EXPECT_EQ(r.rig.Device.CountCalls("Escape 6"), lowered + 1);
    EXPECT_TRUE(r.rig.Device.Dtr);
}

TEST(PortAnalyzer, TheOutputBoxTakesCharactersFromTheAsciiChartAndEditsByTheTextEntryRules) {
    AnalyzerRig r;
    ASSERT_TRUE(r.Open());
    dialog_test::ShowActive(*r.window);
    auto* box = Child<ControlCharBox>(*r.window, "OutputBuffer");
    auto* chart = Child<QPushButton>(*r.window, "AsciiChartButton");
    ASSERT_TRUE(chart->isEnabled());
    box->setFocus();
    QTest::keyClicks(box, "P");
    QImage withChart;
    dialog_test::WhenModalNamed("AsciiChart", [&](QWidget& m) {
        Child<QListWidget>(m, "AsciiMenu")->setCurrentRow(27);
        // The analyzer with the chart over it, side by side in one picture.
        const QPixmap analyzer = r.window->grab(), shown = m.grab();
        withChart = QImage(analyzer.width() + shown.width(), std::max(analyzer.height(), shown.height()),
                           QImage::Format_RGB32);
        withChart.fill(Qt::white);
        QPainter painter(&withChart);
        painter.drawPixmap(0, 0, analyzer);
        painter.drawPixmap(analyzer.width(), 0, shown);
        Child<QPushButton>(m, "AsciiOkButton")->click();
    });
    chart->click();
    EXPECT_EQ(r.window->OutputText(), "P\x1b");
    EXPECT_TRUE(r.rig.Config().ConfigChanged);
    EXPECT_TRUE(
        withChart.save(QString::fromStdString(dialog_test::ScreenshotDir() + "/port_analyzer_chart.png")));

    // Edit's Cut, Copy and Paste act on the output box once it is the active box.
    QTest::keyClick(box, Qt::Key_Home);
    QTest::keyClick(box, Qt::Key_Right, Qt::ShiftModifier);
    auto* menu = Child<QMenu>(*r.window, "mnuEdit");
    menu->findChild<QAction*>("mnuCut")->trigger();
    EXPECT_EQ(r.window->OutputText(), "\x1b");
    EXPECT_EQ(r.rig.App->InternalClipboard(), "P");
    QTest::keyClick(box, Qt::Key_End);
    menu->findChild<QAction*>("mnuPaste")->trigger();
    EXPECT_EQ(r.window->OutputText(), "\x1bP");
    r.Click("SendButton");
    r.part->OnTick();
    EXPECT_EQ(r.rig.Device.Written, "\x1bP");
}

TEST(PortAnalyzer, SavesTheReceivedBytesUnchanged) {
    AnalyzerRig r;
    r.rig.Config().PreInputTable['\n'] = "Ignore";
    ASSERT_TRUE(r.Open());
    Child<QCheckBox>(*r.window, "Check1")->setChecked(true);
    r.rig.Device.Incoming = std::string("A\0\r\n", 4);
    r.part->OnTick();

    const test_support::TempFolder folder("tessaron-received");
    const std::string path = folder.File("received.bin");
    r.rig.Prompts.FileAnswers = {path};
    r.Click("SaveReceivedButton");
    ASSERT_EQ(r.rig.Prompts.FileDialogs.size(), 1u);
    EXPECT_TRUE(r.rig.Prompts.FileDialogs[0].Save);
    std::ifstream file(path, std::ios::binary);
    const std::string saved((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_EQ(saved, std::string("A\0\r\n", 4));
    EXPECT_TRUE(r.rig.Prompts.Messages.empty());

    r.rig.Prompts.FileAnswers = {"/nonexistent-folder/x.bin"};
    r.Click("SaveReceivedButton");
    ASSERT_EQ(r.rig.Prompts.Messages.size(), 1u);
    EXPECT_EQ(r.rig.Prompts.Messages[0].Title, "File I/O Error");
}

TEST(PortAnalyzer, QuitLowersTheLinesAndClosesThePort) {
    AnalyzerRig r;
    ASSERT_TRUE(r.Open());
    ASSERT_TRUE(r.rig.Device.Dtr);
    r.Click("QuitButton");
    EXPECT_FALSE(r.rig.Device.Dtr);
    EXPECT_FALSE(r.rig.Device.Rts);
    EXPECT_FALSE(r.rig.App->Serial().IsPortOpen());
    EXPECT_EQ(r.rig.Device.CountCalls("Close"), 1);
}

TEST(PortAnalyzer, ReadsAndWritesARealPseudoTerminal) {
    PtyPair pty;
    ASSERT_TRUE(pty.Ok());
    QtSerialDevice device;
    AnalyzerRig r(&device);
    r.rig.App->PortMap().SetOverride(1, pty.slavePath);
    ASSERT_TRUE(r.Open()) << (r.rig.Prompts.Messages.empty() ? "" : r.rig.Prompts.Messages[0].Text);

    pty.Send("12.5\r\n");
    for (int i = 0; i < 500 && r.part->Shown().size() < 6; ++i) {
        QTest::qWait(10);
        r.part->OnTick();
    }
    EXPECT_EQ(r.part->Shown(), "12.5\r\n");

    r.window->SetOutputText("P\r");
    r.Click("SendButton");
    r.part->OnTick();
    EXPECT_EQ(pty.Receive(2), "P\r");
    r.window->close();
    EXPECT_FALSE(device.IsOpen());
}

TEST(DeviceWindow, BothArrangementsOnScreen) {
    Rig rig;
    VirtualDeviceWindow device(*rig.App);
    device.SetOutputText("5.5\r");
    device.AppendDisplayText("OK\r\n");
    EXPECT_EQ(Child<QCheckBox>(device, "Check1"), nullptr);  // the analyzer's controls are its own
    EXPECT_TRUE(dialog_test::SaveScreenshot(device, "virtual_device"));
    device.close();
}

}  // namespace
}  // namespace tessaron
