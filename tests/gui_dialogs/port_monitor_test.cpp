// The port analyzer's monitor: its three views of one fixed session, pause and clear, the
// capture files, find and the Edit menu in the menu bar.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "dialog_rig.h"
#include "fakes/fake_clipboard.h"
#include "gui/widgets/stream_view.h"
#include "gui/windows/port_analyzer_window.h"
#include "platform/qt/qt_translations.h"

namespace tessaron {
namespace {

using dialog_test::Child;

std::string ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

struct MonitorRig {
    dialog_test::Rig rig;
    FakeClipboard clipboard;
    std::unique_ptr<PortAnalyzerWindow> window;
    gui_test::TempFolder folder;

    explicit MonitorRig(MonitorLimits limits = {}) {
        rig.Time.StepPerReading = 0;  // the test says when bytes arrive
        EXPECT_TRUE(rig.App->Serial().OpenPort());
        window = std::make_unique<PortAnalyzerWindow>(*rig.App, &clipboard, nullptr, limits);
    }
    // Bytes arrive from the device at `ms` (the time of day follows the tick count).
    void Arrive(uint32_t ms, const std::string& bytes) {
        At(ms);
        rig.Device.Arrive(bytes);
    }
    // The output box's text is sent on the tick at `ms`.
    void Send(uint32_t ms, const std::string& bytes) {
        At(ms);
        window->SetOutputText(bytes);
        Click("SendButton");
        window->OnTick();
    }
    void At(uint32_t ms) {
        rig.Time.Ticks = ms;
        const uint32_t day = 12 * 3600 * 1000 + 4 * 60 * 1000 + ms;  // from 12:04:00.000
        rig.Time.Local.Hour = static_cast<int>(day / 3600000);
        rig.Time.Local.Minute = static_cast<int>(day / 60000 % 60);
        rig.Time.Local.Second = static_cast<int>(day / 1000 % 60);
        rig.Time.Local.Millisecond = static_cast<int>(day % 1000);
    }
    void Click(const char* name) { Child<QPushButton>(*window, name)->click(); }
    QString Box(const char* name) { return Child<QLineEdit>(*window, name)->text(); }
    void ShowView(const char* caption) { Child<QComboBox>(*window, "ViewMode")->setCurrentText(caption); }
    std::vector<std::string> Rows() {
        std::vector<std::string> rows;
        for (size_t i = 0; i < window->Monitor().RowCount(); ++i)
            rows.push_back(window->Monitor().RowText(i, RowStyle::Plain));
        return rows;
    }
    // The session of a balance asked for a weight twice.
    void BalanceSession() {
        Send(0, "W\r");
        Arrive(120, "   12.50 g\r\n");
        Send(1000, "W\r");
        Arrive(1130, "   12.51 g\r");
        Arrive(1133, "\n");
    }
};

TEST(PortMonitor, ShowsOneSessionAsTextAsHexAndLineByLineWithTheRequestsMarked) {
    MonitorRig r;
    auto* mode = Child<QComboBox>(*r.window, "ViewMode");
    ASSERT_EQ(mode->count(), 3);
    EXPECT_EQ(mode->itemText(0), "Text");
    EXPECT_EQ(mode->itemText(1), "Hex");
    EXPECT_EQ(mode->itemText(2), "Timestamps");
    EXPECT_EQ(Child<QSpinBox>(*r.window, "BurstGap")->value(), 10);
    EXPECT_EQ(Child<QPushButton>(*r.window, "CaptureButton")->text(), "Capt&ure...");
    r.BalanceSession();
    r.window->resize(900, 560);

    // Text: what the device sent, as the input box always showed it.
    EXPECT_EQ(r.window->Shown(), "   12.50 g\r\n   12.51 g\r\n");
    EXPECT_EQ(r.window->Monitor().RowCount(), 2u);
    EXPECT_TRUE(dialog_test::SaveScreenshot(*r.window, "port_analyzer_text"));

    r.ShowView("Hex");
    EXPECT_EQ(r.Rows(), (std::vector<std::string>{
                            "> 00000000  57 0d                                             |W.|",
                            "  00000000  20 20 20 31 32 2e 35 30  20 67 0d 0a              |   12.50 g..|",
                            "> 00000002  57 0d                                             |W.|",
                            "  0000000c  20 20 20 31                                       |   1|",
                            "  00000010  32 2e 35 31 20 67 0d 0a                           |2.51 g..|",
                        }));
    EXPECT_TRUE(dialog_test::SaveScreenshot(*r.window, "port_analyzer_hex"));

    r.ShowView("Timestamps");
    EXPECT_EQ(
        r.Rows(),
        (std::vector<std::string>{
            "12:04:00.000 +0.000     > 57 0d                                             |W.|",
            "12:04:00.120 +0.120       20 20 20 31 32 2e 35 30  20 67 0d 0a              |   12.50 g..|",
            "12:04:01.000 +0.880     > 57 0d                                             |W.|",
            "12:04:01.130 +0.130       20 20 20 31 32 2e 35 31  20 67 0d 0a              |   12.51 g..|",
        }));
    EXPECT_TRUE(dialog_test::SaveScreenshot(*r.window, "port_analyzer_timestamps"));

    // A gap of 2 ms parts the LF that came 3 ms after its CR.
    Child<QSpinBox>(*r.window, "BurstGap")->setValue(2);
    EXPECT_EQ(r.window->Monitor().RowCount(), 5u);
    EXPECT_EQ(r.Rows().back().substr(0, 19), "12:04:01.133 +0.003");
}

TEST(PortMonitor, BytesAreTakenAsTheyArriveNotOnlyOnTheTick) {
    MonitorRig r;
    r.ShowView("Timestamps");
    r.Arrive(0, "1");
    r.Arrive(40, "2");  // no tick in between
    EXPECT_EQ(r.window->Received(), "12");
    EXPECT_EQ(r.window->Monitor().RowCount(), 2u);
    EXPECT_EQ(r.Rows()[1].substr(0, 19), "12:04:00.040 +0.040");
}

TEST(PortMonitor, PauseKeepsCountingWithoutShowingAndClearEmptiesEverything) {
    MonitorRig r;
    r.Arrive(0, "1\r\n");
    r.Click("PauseButton");
    r.Arrive(100, "2\r\n3\r\n");
    r.window->OnTick();
    EXPECT_EQ(r.Box("BufByteCount"), "9");
    EXPECT_EQ(r.window->Monitor().RowCount(), 1u);
    r.ShowView("Hex");
    EXPECT_EQ(r.window->Monitor().RowCount(), 1u);
    EXPECT_EQ(r.Rows()[0].substr(12, 8), "31 0d 0a");
    r.Click("PauseButton");
    EXPECT_EQ(r.Rows()[0].substr(12, 27), "31 0d 0a 32 0d 0a 33 0d  0a");

    r.Click("ClearButton");
    r.window->OnTick();
    EXPECT_EQ(r.window->Monitor().RowCount(), 0u);
    EXPECT_EQ(r.Box("BufByteCount"), "0");
    EXPECT_TRUE(r.window->Received().empty());
}

TEST(PortMonitor, CapturesTheReceivedBytesOrTheTimestampedHexText) {
    MonitorRig r;
    std::string every;
    for (int b = 0; b < 256; ++b) every += static_cast<char>(b);
    r.Send(0, "W\r");
    r.Arrive(100, every.substr(0, 100));
    r.Arrive(300, every.substr(100));

    const std::string raw = r.folder.File("session.bin"), text = r.folder.File("session.TXT");
    r.rig.Prompts.FileAnswers = {raw, text};
    r.Click("CaptureButton");
    r.Click("CaptureButton");
    ASSERT_EQ(r.rig.Prompts.FileDialogs.size(), 2u);
    EXPECT_TRUE(r.rig.Prompts.FileDialogs[0].Save);
    EXPECT_EQ(ReadFile(raw), every);  // byte for byte, without what was sent
    const std::string lines = ReadFile(text);
    EXPECT_EQ(lines, r.window->Monitor().TimestampedText());
    EXPECT_EQ(lines.substr(0, 32), "12:04:00.000 +0.000     > 57 0d ");
    EXPECT_TRUE(r.rig.Prompts.Messages.empty());

    r.rig.Prompts.FileAnswers = {"/nonexistent-folder/session.bin"};
    r.Click("CaptureButton");
    ASSERT_EQ(r.rig.Prompts.Messages.size(), 1u);
    EXPECT_EQ(r.rig.Prompts.Messages[0].Title, "File I/O Error");
    EXPECT_EQ(r.rig.Prompts.Messages[0].Text,
              "The capture could not be written to /nonexistent-folder/session.bin.");
}

// The capture's file dialog and its failure come in the user's language, the path in place.
TEST(PortMonitor, TellsTheCaptureInTheUsersLanguage) {
    MonitorRig r;
    r.Arrive(100, "12.5 g\r\n");
    const QtTranslations translations(QLocale(QLocale::German, QLocale::Germany));
    ASSERT_TRUE(translations.Translated());
    r.rig.Prompts.FileAnswers = {"/nonexistent-folder/session.bin"};
    r.Click("CaptureButton");
    ASSERT_EQ(r.rig.Prompts.FileDialogs.size(), 1u);
    EXPECT_EQ(r.rig.Prompts.FileDialogs[0].Title, "Aufzeichnung speichern unter...");
    EXPECT_EQ(
        r.rig.Prompts.FileDialogs[0].Filter,
        "Empfangene Bytes (*.bin)|*.bin|Hex-Text mit Zeitstempeln (*.txt)|*.txt|Alle Dateien (*.*)|*.*");
    ASSERT_EQ(r.rig.Prompts.Messages.size(), 1u);
    EXPECT_EQ(r.rig.Prompts.Messages[0].Title, "Fehler beim Lesen oder Schreiben der Datei");
    EXPECT_EQ(r.rig.Prompts.Messages[0].Text,
              "Die Aufzeichnung konnte nicht in /nonexistent-folder/session.bin geschrieben werden.");
}

TEST(PortMonitor, FindSelectsTheNextAndThePreviousMatch) {
    MonitorRig r;
    r.BalanceSession();
    auto* find = Child<QLineEdit>(*r.window, "FindBox");
    find->setText("12.5");
    r.Click("FindNext");
    r.window->OnTick();
    EXPECT_EQ(r.Box("SelStartPosition"), "4");
    EXPECT_EQ(r.Box("SelByteCount"), "4");
    r.Click("FindNext");
    r.window->OnTick();
    EXPECT_EQ(r.Box("SelStartPosition"), "16");
    r.Click("FindNext");  // no third one
    EXPECT_EQ(r.rig.Beeper.Beeps, 1);
    r.Click("FindPrevious");
    r.window->OnTick();
    EXPECT_EQ(r.Box("SelStartPosition"), "4");

    // Hex bytes in the Hex view: the second match runs across the end of a row.
    r.ShowView("Hex");
    find->setText("20 31 32");
    r.Click("FindNext");
    auto* stream = Child<StreamView>(*r.window, "Buffer");
    EXPECT_EQ(stream->SelectionStart(), 4u);  // after the first request in the capture
    r.Click("FindNext");
    EXPECT_EQ(stream->SelectionStart(), 18u);
    EXPECT_EQ(stream->SelectionEnd(), 21u);
    // Copy gives the rows of the selection as text.
    r.window->CopySelection();
    EXPECT_EQ(r.clipboard.PlainText,
              "  0000000c  20 20 20 31                                       |   1|\n"
              "  00000010  32 2e 35 31 20 67 0d 0a                           |2.51 g..|\n");
}

TEST(PortMonitor, TheEditMenuIsInTheMenuBarAndTheRightClickShowsOnlyCopy) {
    MonitorRig r;
    auto* bar = r.window->findChild<QMenuBar*>("MenuBar");
    ASSERT_NE(bar, nullptr);
    auto* edit = Child<QMenu>(*r.window, "mnuEdit");
    ASSERT_NE(edit, nullptr);
    EXPECT_TRUE(bar->actions().contains(edit->menuAction()));
    EXPECT_EQ(edit->title(), "&Edit");
    QStringList entries;
    for (QAction* a : edit->actions()) entries << a->objectName() + "=" + a->text();
    EXPECT_EQ(entries,
              QStringList({"mnuCut=Cu&t", "mnuCopy=&Copy", "mnuPaste=&Paste", "mnuASCII=&ASCII Chart..."}));

    r.Arrive(0, "12.5\r\n");
    auto* stream = Child<StreamView>(*r.window, "Buffer");
    stream->Select(0, 4);
    edit->findChild<QAction*>("mnuCopy")->trigger();
    EXPECT_EQ(r.clipboard.PlainText, "12.5");

    dialog_test::ShowActive(*r.window);
    emit stream->customContextMenuRequested(QPoint(5, 5));
    QCoreApplication::processEvents();
    for (QAction* a : edit->actions())
        EXPECT_EQ(a->isVisible(), a->objectName() == "mnuCopy") << a->objectName().toStdString();
    edit->hide();
    for (QAction* a : edit->actions()) EXPECT_TRUE(a->isVisible()) << a->objectName().toStdString();
    r.window->close();
}

TEST(PortMonitor, KeepsTheNewestBytesOfALongSession) {
    MonitorLimits small;
    small.Bytes = 64;
    MonitorRig r(small);
    std::string sent;
    for (int i = 0; i < 10; ++i) {
        const std::string reading = "   " + std::to_string(1000 + i) + ".0 g\r\n";  // 13 bytes
        sent += reading;
        r.Arrive(static_cast<uint32_t>(i * 100), reading);
    }
    r.window->OnTick();
    EXPECT_EQ(r.Box("BufByteCount"), "130");
    EXPECT_EQ(r.window->Shown(), sent.substr(130 - 64));
    EXPECT_EQ(r.window->Received(), sent.substr(130 - 64));
    r.ShowView("Timestamps");
    // The oldest line in the window has lost its start; the rest are whole.
    EXPECT_EQ(r.window->Monitor().RowCount(), 5u);
    EXPECT_EQ(r.Rows().back().substr(0, 12), "12:04:00.900");
}

}  // namespace
}  // namespace tessaron

namespace tessaron {
namespace {

TEST(PortMonitor, AViewAtTheEndFollowsNewBytesAndOneScrolledBackStays) {
    MonitorRig r;
    r.window->resize(900, 560);
    dialog_test::ShowActive(*r.window);
    auto* stream = Child<StreamView>(*r.window, "Buffer");
    auto* bar = stream->verticalScrollBar();
    for (int i = 0; i < 100; ++i) r.Arrive(static_cast<uint32_t>(i * 100), std::to_string(i) + "\r\n");
    ASSERT_GT(bar->maximum(), 0);
    EXPECT_EQ(bar->value(), bar->maximum());
    r.ShowView("Timestamps");
    r.Arrive(20000, "100\r\n");
    EXPECT_EQ(bar->value(), bar->maximum());

    bar->setValue(3);
    r.Arrive(20100, "101\r\n");
    EXPECT_EQ(bar->value(), 3);
    bar->setValue(bar->maximum());
    r.Arrive(20200, "102\r\n");
    EXPECT_EQ(bar->value(), bar->maximum());
}

}  // namespace
}  // namespace tessaron
