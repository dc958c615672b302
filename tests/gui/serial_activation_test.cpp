// Test Mode and Virtual Instrument Mode with real parts: a pseudo terminal as the port, the
// virtual device window as the instrument.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>
#include <memory>

#include "config/config_dump.h"
#include "gui/widgets/control_char_box.h"
#include "gui/windows/setup_dialog_table.h"
#include "gui/windows/virtual_device_window.h"
#include "gui_test_support.h"
#include "platform/database/sqlite_database.h"
#include "platform/serial/qt_device_watch.h"
#include "platform/serial/qt_serial_device.h"

namespace tessaron {
namespace {

using gui_test::FlushDeletes;
using gui_test::Rig;
using gui_test::SaveScreenshot;
using gui_test::TickUntil;

class PseudoTerminal {
public:
    PseudoTerminal() {
        char name[256] = {};
        struct termios raw {};
        cfmakeraw(&raw);
        if (openpty(&master_, &slave_, name, &raw, nullptr) == 0) path_ = name;
    }
    ~PseudoTerminal() {
        if (master_ >= 0) close(master_);
        if (slave_ >= 0) close(slave_);
    }
    const std::string& Path() const { return path_; }
    // Both ends closed, as when the adapter is pulled.
    void Unplug() {
        if (master_ >= 0) close(master_);
        if (slave_ >= 0) close(slave_);
        master_ = slave_ = -1;
    }
    void Write(const std::string& bytes) {
        ASSERT_EQ(write(master_, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    }
    // What the program has written to the port so far (without waiting).
    std::string ReadAvailable() {
        std::string bytes;
        pollfd ready{master_, POLLIN, 0};
        char chunk[256];
        while (poll(&ready, 1, 0) == 1 && (ready.revents & POLLIN)) {
            const ssize_t n = read(master_, chunk, sizeof chunk);
            if (n <= 0) break;
            bytes.append(chunk, static_cast<size_t>(n));
        }
        return bytes;
    }

private:
    int master_ = -1, slave_ = -1;
    std::string path_;
};

TEST(SerialActivation, TestModeOnAPseudoTerminalShowsRecordsAndReturnsToSetup) {
    PseudoTerminal pty;
    ASSERT_FALSE(pty.Path().empty());
    QtSerialDevice device;
    Rig rig(&device);
    rig.App->PortMap().SetOverride(1, pty.Path());
    auto form = std::make_unique<SetupWindow>(*rig.App, Rig::Services());
    form->SetShowSplash(false);
    form->Start("");
    rig.Config().NumFields = 2;
    rig.Config().RecordStructure = 1;  // delimited
    rig.Config().Delimiter = ",";
    rig.Config().FieldFilter[1] = rig.Config().FieldFilter[2] = "N";  // numbers only: the CR is dropped

    form->ActivateTestMode();
    ASSERT_TRUE(rig.Prompts.Messages.empty()) << rig.Prompts.Messages.front().Text;
    RuntimeWindow* window = form->Runtime();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(rig.App->Mode(), ActivationMode::Test);
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(window->windowTitle(), "Tessaron - COM1");

    pty.Write("12.5,3\r\n");
    EXPECT_TRUE(TickUntil(*window, [&] { return window->FieldText(1) == "12.5"; }));
    auto* field1 = window->findChild<QLineEdit*>("Field1");
    EXPECT_EQ(field1->text(), "12.5");
    EXPECT_EQ(window->findChild<QLineEdit*>("Field2")->text(), "3");
    EXPECT_EQ(window->findChild<QLineEdit*>("RecordNumber")->text(), "1");

    window->OnExit();
    FlushDeletes();
    EXPECT_EQ(form->Runtime(), nullptr);
    EXPECT_EQ(rig.App->Mode(), ActivationMode::NotActive);
    EXPECT_FALSE(rig.App->Serial().IsPortOpen());
    EXPECT_TRUE(form->isVisible());
    form.reset();
    FlushDeletes();
}

// The window's caption and status line while the device is away and after it is back; the
// half-received record is never shown, the records of the new device are.
TEST(SerialActivation, APulledDeviceIsShownLostAndTakenBackWhenItReturns) {
    auto first = std::make_unique<PseudoTerminal>();
    PseudoTerminal second;
    ASSERT_FALSE(first->Path().empty());
    QTemporaryDir folder;
    const std::string link = folder.filePath("scale").toStdString();
    ASSERT_EQ(symlink(first->Path().c_str(), link.c_str()), 0);
    QtSerialDevice device;
    QtDeviceWatch watch;
    Rig rig(&device);
    rig.App->SetDeviceWatch(&watch);
    rig.App->PortMap().SetOverride(1, link);
    auto form = std::make_unique<SetupWindow>(*rig.App, Rig::Services());
    form->SetShowSplash(false);
    form->Start("");
    rig.Config().FieldFilter[1] = "N";  // numbers only: the CR is dropped
    form->ActivateTestMode();
    RuntimeWindow* window = form->Runtime();
    ASSERT_NE(window, nullptr);

    first->Write("12.5\r");
    ASSERT_TRUE(TickUntil(*window, [&] { return window->FieldText(1) == "12.5"; })) << window->FieldText(1);
    first->Write("13.");
    TickUntil(
        *window, [] { return false; }, 4);
    first->Unplug();
    ASSERT_EQ(unlink(link.c_str()), 0);
    ASSERT_TRUE(TickUntil(*window, [&] { return window->windowTitle() == "Tessaron - COM1 (device lost)"; }));
    auto* status = window->findChild<QStatusBar*>("StatusBar");
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->currentMessage().left(15), "Device lost at ");
    EXPECT_NE(status->toolTip().indexOf("a half-received record was discarded"), -1);
    EXPECT_TRUE(SaveScreenshot(*window, "runtime_device_lost"));

    ASSERT_EQ(symlink(second.Path().c_str(), link.c_str()), 0);
    ASSERT_TRUE(TickUntil(*window, [&] { return window->windowTitle() == "Tessaron - COM1"; }));
    EXPECT_EQ(status->currentMessage().left(15), "Reconnected at ");
    second.Write("7\r");
    ASSERT_TRUE(TickUntil(*window, [&] { return window->FieldText(1) == "7"; })) << window->FieldText(1);
    EXPECT_EQ(window->findChild<QLineEdit*>("RecordNumber")->text(), "2");
    EXPECT_TRUE(rig.Prompts.Messages.empty());
    EXPECT_TRUE(SaveScreenshot(*window, "runtime_reconnected"));

    window->OnExit();
    FlushDeletes();
    form.reset();
    FlushDeletes();
}

// Runs `answer` on the modal window named `name` once it is up (above any other modal one).
void WhenModalNamed(const QString& name, const std::function<void(QWidget&)>& answer) {
    auto* poll = new QTimer;
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, [poll, name, answer] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal->objectName() == name) {
            poll->stop();
            poll->deleteLater();
            answer(*modal);
        }
    });
    poll->start();
}

// The whole road of an output string with control characters: typed into the Output String
// Editor with a CR and an ESC from the ASCII chart, saved, opened again, and sent in Normal
// Mode by the runtime window's button to a pseudo terminal.
TEST(SerialActivation, AnOutputStringEditedWithTheChartArrivesByteForByteInNormalMode) {
    PseudoTerminal pty;
    ASSERT_FALSE(pty.Path().empty());
    QtSerialDevice device;
    Rig rig(&device);
    rig.App->PortMap().SetOverride(1, pty.Path());
    auto form = std::make_unique<SetupWindow>(*rig.App, Rig::Services());
    form->SetShowSplash(false);
    form->SetDialogs(SetupDialogTable());
    form->Start("");

    auto chooseFromChart = [](int code) {
        WhenModalNamed("AsciiChart", [code](QWidget& chart) {
            chart.findChild<QListWidget*>("AsciiMenu")->setCurrentRow(code);
            chart.findChild<QPushButton*>("AsciiOkButton")->click();
        });
    };
    WhenModalNamed("OutputStringEditor", [&](QWidget& editor) {
        auto* box = editor.findChild<ControlCharBox*>("StringText");
        auto* chart = editor.findChild<QPushButton*>("AsciiChartButton");
        box->setFocus();
        QCoreApplication::processEvents();
        QTest::keyClicks(box, "P");
        chooseFromChart(13);
        chart->click();
        chooseFromChart(27);
        chart->click();
        QTest::keyClicks(box, "x");
        editor.findChild<QLineEdit*>("StringControlCaption")->setText("Print");
        editor.findChild<QPushButton*>("DoneButton")->click();
    });
    form->Action("DefineOutputStrings")->trigger();
    const std::string sent = "P\r\x1bx";
    ASSERT_EQ(rig.Config().StringText[1], sent);
    EXPECT_TRUE(rig.Config().ConfigChanged);

    const std::string path = rig.Folder.File("output.QR3");
    rig.Prompts.FileAnswers.push_back(path);
    form->FileSaveAs();
    ASSERT_FALSE(rig.Config().ConfigChanged);
    form->FileNew();
    ASSERT_EQ(rig.Config().StringText[1], "");
    rig.Prompts.FileAnswers.push_back(path);
    form->FileOpen();
    ASSERT_EQ(rig.Config().StringText[1], sent);

    // What `tessaron --print-config` lists for the file.
    QProcess printConfig;
    printConfig.start(QString(TESSARON_BINARY_DIR) + "/src/tessaron",
                      {"--print-config", QString::fromStdString(path)});
    ASSERT_TRUE(printConfig.waitForFinished(10000));
    const std::string listing = printConfig.readAllStandardOutput().toStdString();
    EXPECT_NE(listing.find("StringText[1]=" + QuoteBytes(sent) + "\n"), std::string::npos) << listing;

    form->ActivateNormalMode();
    ASSERT_TRUE(rig.Prompts.Messages.empty()) << rig.Prompts.Messages.front().Text;
    RuntimeWindow* window = form->Runtime();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(rig.App->Mode(), ActivationMode::Normal);
    auto* button = window->findChild<QPushButton*>("StringButton1");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), "Print");
    QTest::mouseClick(button, Qt::LeftButton);
    std::string arrived;
    EXPECT_TRUE(TickUntil(*window, [&] {
        arrived += pty.ReadAvailable();
        return arrived.size() >= sent.size();
    }));
    EXPECT_EQ(arrived, sent);

    window->OnExit();
    FlushDeletes();
    form.reset();
    FlushDeletes();
}

// The readings database set in its dialog (Preferences > Database...) gets every record of
// the next activation, while the runtime window goes on showing them.
TEST(SerialActivation, TheDatabaseSetInItsDialogGetsEveryRecordOfATestModeRun) {
    PseudoTerminal pty;
    ASSERT_FALSE(pty.Path().empty());
    QtSerialDevice device;
    Rig rig(&device);
    rig.App->PortMap().SetOverride(1, pty.Path());
    auto form = std::make_unique<SetupWindow>(*rig.App, Rig::Services());
    form->SetShowSplash(false);
    form->SetDialogs(SetupDialogTable());
    form->Start("");
    rig.Config().FieldFilter[1] = "N";

    const std::string file = rig.Folder.File("readings.db");
    WhenModalNamed("Preferences", [&](QWidget& preferences) {
        WhenModalNamed("DatabaseDialog", [&](QWidget& dialog) {
            dialog.findChild<QLineEdit*>("DatabaseUrl")->setText(QString::fromStdString("sqlite://" + file));
            dialog.findChild<QLineEdit*>("DatabaseTable")->setText("weighings");
            EXPECT_TRUE(SaveScreenshot(dialog, "database_dialog_filled"));
            dialog.findChild<QPushButton*>("DatabaseOk")->click();
        });
        preferences.findChild<QPushButton*>("DatabaseButton")->click();
        preferences.findChild<QPushButton*>("Command1")->click();
    });
    form->Action("DefinePreferences")->trigger();
    EXPECT_EQ(rig.Settings.Values[std::make_tuple("Tessaron", "Database", "Url")], "sqlite://" + file);

    form->ActivateTestMode();
    RuntimeWindow* window = form->Runtime();
    ASSERT_NE(window, nullptr);
    pty.Write("12.5\r13.25\r-1\r");
    ASSERT_TRUE(
        TickUntil(*window, [&] { return window->findChild<QLineEdit*>("RecordNumber")->text() == "3"; }));
    SqliteDatabase written(file);
    std::string error;
    std::vector<std::string> rows;
    const bool all = TickUntil(*window, [&] {
        if (!written.IsOpen() && !written.Open(error)) return false;
        rows =
            written
                .QueryColumn("SELECT record || '|' || field_1 || '|' || value_1 FROM weighings ORDER BY id",
                             {}, error)
                .value_or(std::vector<std::string>{});
        return rows.size() == 3;
    });
    EXPECT_TRUE(all) << error;
    EXPECT_EQ(rows, (std::vector<std::string>{"1|12.5|12.5", "2|13.25|13.25", "3|-1|-1.0"}));

    window->OnExit();
    FlushDeletes();
    form.reset();
    FlushDeletes();
}

TEST(SerialActivation, VirtualInstrumentRoundTrip) {
    Rig rig;
    auto form = std::make_unique<SetupWindow>(*rig.App, Rig::Services());
    form->SetShowSplash(false);
    form->Start("");
    rig.Config().ComPort = 2;
    rig.Config().StringText[1] = "P\r";
    rig.Config().StringCaption[1] = "Print";
    rig.Config().FieldFilter[1] = "N";

    form->ActivateVirtualInstrumentMode();
    RuntimeWindow* window = form->Runtime();
    VirtualDeviceWindow* device = form->VirtualDevice();
    ASSERT_NE(window, nullptr);
    ASSERT_NE(device, nullptr);
    EXPECT_TRUE(rig.FakeDevice.Calls.empty());  // no port is opened
    EXPECT_EQ(window->windowTitle(), "Tessaron - COM3 (Virtual Device)");
    EXPECT_EQ(device->windowTitle(), "Tessaron - Virtual Serial Device");
    EXPECT_FALSE(form->isVisible());
    for (const char* hidden :
         {"Label2", "BufByteCount", "Check1", "Frame1", "AnalyzeButton", "DTRButton", "Command1"})
        EXPECT_EQ(device->findChild<QWidget*>(hidden), nullptr) << hidden;  // the analyzer's own

    // Typed into the device and sent: the runtime window reads it on its next tick.
    auto* output = device->findChild<QLineEdit*>("OutputBuffer");
    output->setFocus();
    QTest::keyClicks(output, "5.5");
    QTest::keyClick(output, Qt::Key_Return);
    EXPECT_EQ(device->OutputText(), "5.5\r\n");
    QTest::mouseClick(device->findChild<QPushButton*>("SendButton"), Qt::LeftButton);
    window->OnTick();
    EXPECT_EQ(window->FieldText(1), "5.5");
    // The output text stays for the next send.
    QTest::mouseClick(device->findChild<QPushButton*>("SendButton"), Qt::LeftButton);
    window->OnTick();
    EXPECT_EQ(window->findChild<QLineEdit*>("RecordNumber")->text(), "2");

    // What Tessaron transmits appears in the device's input box.
    QTest::mouseClick(window->findChild<QPushButton*>("StringButton1"), Qt::LeftButton);
    window->OnTick();
    EXPECT_EQ(device->findChild<QPlainTextEdit*>("Buffer")->toPlainText(), "P\n");
    EXPECT_TRUE(gui_test::SaveScreenshot(*device, "virtual_device"));
    EXPECT_TRUE(gui_test::SaveScreenshot(*window, "runtime_virtual_instrument"));

    // Quit on the device unloads the runtime window and returns to the setup window.
    QTest::mouseClick(device->findChild<QPushButton*>("QuitButton"), Qt::LeftButton);
    FlushDeletes();
    EXPECT_EQ(form->Runtime(), nullptr);
    EXPECT_EQ(form->VirtualDevice(), nullptr);
    EXPECT_EQ(rig.App->Mode(), ActivationMode::NotActive);
    EXPECT_TRUE(form->isVisible());
    form.reset();
    FlushDeletes();
}

}  // namespace
}  // namespace tessaron
