#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QComboBox>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <filesystem>
#include <fstream>

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include "dialog_rig.h"
#include "gui/dialogs/port_settings_dialog.h"

namespace tessaron {
namespace {

using dialog_test::Child;
using dialog_test::Rig;
using dialog_test::ShowActive;

struct PortSetupRig {
    Rig rig;
    PortSettingsDialog dialog{*rig.App};
    QLineEdit* in = Child<QLineEdit>(dialog, "BuffSize");
    QLineEdit* out = Child<QLineEdit>(dialog, "OutBuffSize");

    PortSetupRig() {
        dialog.SetDeviceLister([] {
            return std::vector<DetectedDevice>{{"/dev/ttyUSB0", "FT232R USB UART", "FTDI", "A12345"},
                                               {"/dev/ttyACM0", "", "", ""}};
        });
        dialog.Load();
        ShowActive(dialog);
    }
    void ExpectBufferMessage(size_t count) {
        ASSERT_EQ(rig.Prompts.Messages.size(), count);
        const Message& m = rig.Prompts.Messages.back();
        EXPECT_EQ(m.Text, "Buffer Size Must Be Between 128 and 131072");
        EXPECT_EQ(m.Title, "Invalid Input");
        EXPECT_EQ(m.Icon, MessageIcon::Exclamation);
    }
};

TEST(PortSetup, ShowsTheConfigurationAndEveryConnector) {
    PortSetupRig r;
    EXPECT_EQ(r.dialog.windowTitle(), "Tessaron Serial Port Settings");
    auto* list = Child<QListWidget>(r.dialog, "PortList");
    ASSERT_EQ(list->count(), 255);
    EXPECT_EQ(list->item(254)->text(), "COM255");
    EXPECT_EQ(list->currentRow(), 0);
    EXPECT_TRUE(Child<QRadioButton>(r.dialog, "Baud6")->isChecked());
    EXPECT_EQ(Child<QRadioButton>(r.dialog, "Baud13")->text(), "256000");
    EXPECT_TRUE(Child<QRadioButton>(r.dialog, "Parity2")->isChecked());
    EXPECT_TRUE(Child<QRadioButton>(r.dialog, "Databits2")->isChecked());
    EXPECT_TRUE(Child<QRadioButton>(r.dialog, "StopBits0")->isChecked());
    EXPECT_EQ(Child<QRadioButton>(r.dialog, "FlowCtrl3")->text(), "Opto-RS");
    for (const char* frame : {"&Baud  Rate", "&Parity", "&Data Bits", "&Stop Bits", "&Flow Control"}) {
        bool found = false;
        for (QGroupBox* g : r.dialog.findChildren<QGroupBox*>()) found = found || g->title() == frame;
        EXPECT_TRUE(found) << frame;
    }
    EXPECT_EQ(r.in->text(), "1024");
    EXPECT_EQ(r.out->text(), "512");
    EXPECT_EQ(Child<QLineEdit>(r.dialog, "PortDevice")->text(), "/dev/ttyS0");
    EXPECT_TRUE(dialog_test::SaveScreenshot(r.dialog, "port_setup"));
}

TEST(PortSetup, BufferBoxesTakeDigitsOnlyAndUndoTheDigitThatMakesTheSizeTooLarge) {
    PortSetupRig r;
    r.in->clear();
    QTest::keyClicks(r.in, "13107");
    EXPECT_EQ(r.rig.Beeper.Beeps, 0);
    QTest::keyClicks(r.in, "x ");
    EXPECT_EQ(r.rig.Beeper.Beeps, 2);
    EXPECT_TRUE(r.rig.Prompts.Messages.empty());
    EXPECT_EQ(r.in->text(), "13107");

    QTest::keyClicks(r.in, "2");
    EXPECT_TRUE(r.rig.Prompts.Messages.empty());
    QTest::keyClicks(r.in, "0");  // 1310720
    r.ExpectBufferMessage(1);
    EXPECT_EQ(r.rig.Beeper.Beeps, 3);
    EXPECT_EQ(r.in->text(), "131072");
    EXPECT_EQ(r.in->cursorPosition(), 5);

    QTest::keyClick(r.in, Qt::Key_Backspace);
    EXPECT_EQ(r.in->text(), "13102");
}

TEST(PortSetup, ClearedInputSizeIsRefusedOnOkAndTheFocusGoesBack) {
    PortSetupRig r;
    r.in->clear();
    r.out->setFocus();
    Child<QPushButton>(r.dialog, "OK_Button")->click();
    r.ExpectBufferMessage(1);
    EXPECT_EQ(r.rig.Beeper.Beeps, 1);
    EXPECT_EQ(QApplication::focusWidget(), r.in);
    EXPECT_TRUE(r.dialog.isVisible());
    EXPECT_EQ(r.rig.Config().InBufferSize, 1024);
    EXPECT_FALSE(r.rig.Config().ConfigChanged);
}

TEST(PortSetup, InputSizeIsStoredBeforeTheOutputSizeIsRefused) {
    PortSetupRig r;
    r.in->setText("512");
    r.out->setText("50");
    Child<QPushButton>(r.dialog, "OK_Button")->click();
    r.ExpectBufferMessage(1);
    EXPECT_EQ(QApplication::focusWidget(), r.out);
    EXPECT_TRUE(r.dialog.isVisible());
    EXPECT_EQ(r.rig.Config().InBufferSize, 512);
    EXPECT_EQ(r.rig.Config().OutBufferSize, 512);
    EXPECT_TRUE(r.rig.Config().ConfigChanged);
}

TEST(PortSetup, OkStoresTheChoicesAndCancelNothing) {
    PortSetupRig r;
    Child<QListWidget>(r.dialog, "PortList")->setCurrentRow(11);  // COM12
    Child<QRadioButton>(r.dialog, "Baud11")->click();
    Child<QRadioButton>(r.dialog, "FlowCtrl2")->click();
    Child<QPushButton>(r.dialog, "Cancel_Button")->click();
    EXPECT_FALSE(r.dialog.isVisible());
    EXPECT_EQ(r.rig.Config().ComPort, 0);
    EXPECT_FALSE(r.rig.Config().ConfigChanged);

    r.dialog.Load();
    EXPECT_EQ(Child<QListWidget>(r.dialog, "PortList")->currentRow(), 0);
    EXPECT_TRUE(Child<QRadioButton>(r.dialog, "Baud6")->isChecked());
    ShowActive(r.dialog);
    Child<QListWidget>(r.dialog, "PortList")->setCurrentRow(11);
    Child<QRadioButton>(r.dialog, "Baud11")->click();
    Child<QRadioButton>(r.dialog, "StopBits2")->click();
    Child<QPushButton>(r.dialog, "OK_Button")->click();
    EXPECT_FALSE(r.dialog.isVisible());
    EXPECT_EQ(r.rig.Config().ComPort, 11);
    EXPECT_EQ(r.rig.Config().BaudRate, 11);
    EXPECT_EQ(r.rig.Config().StopBits, 2);
    EXPECT_TRUE(r.rig.Config().ConfigChanged);
}

TEST(PortSetup, WithoutASelectedConnectorThePortStays) {
    PortSetupRig r;
    r.rig.Config().ComPort = 4;
    r.dialog.Load();
    Child<QListWidget>(r.dialog, "PortList")->setCurrentRow(-1);
    Child<QPushButton>(r.dialog, "OK_Button")->click();
    EXPECT_FALSE(r.dialog.isVisible());
    EXPECT_EQ(r.rig.Config().ComPort, 4);
}

// A pseudo terminal and a link to it, as socat makes them.
struct PseudoTerminal {
    int master = posix_openpt(O_RDWR | O_NOCTTY);
    std::string path;
    gui_test::TempFolder folder;
    std::string link = folder.File("ttyV0");
    PseudoTerminal() {
        if (master >= 0 && grantpt(master) == 0 && unlockpt(master) == 0) path = ptsname(master);
        std::filesystem::create_symlink(path, link);
    }
    ~PseudoTerminal() {
        if (master >= 0) close(master);
    }
};

TEST(PortSetup, TheDetectedDevicesAreListedWithWhatTheSystemSaysOfThem) {
    PortSetupRig r;
    auto* devices = Child<QComboBox>(r.dialog, "DeviceList");
    ASSERT_EQ(devices->count(), 3);
    EXPECT_EQ(devices->itemText(0), "/dev/ttyUSB0 - FT232R USB UART (FTDI, A12345)");
    EXPECT_EQ(devices->itemText(1), "/dev/ttyACM0");
    EXPECT_EQ(devices->itemText(2), "(the default device for this connector)");
}

TEST(PortSetup, ADetectedDeviceGoesIntoTheDeviceBoxAndIsSavedForTheConnectorOnOk) {
    PseudoTerminal pty;
    PortSetupRig r;
    const std::string device = pty.path;
    r.dialog.SetDeviceLister([device] { return std::vector<DetectedDevice>{{device, "", "", ""}}; });
    auto* devices = Child<QComboBox>(r.dialog, "DeviceList");
    auto* box = Child<QLineEdit>(r.dialog, "PortDevice");
    EXPECT_FALSE(box->isReadOnly());

    Child<QListWidget>(r.dialog, "PortList")->setCurrentRow(2);  // COM3
    EXPECT_EQ(box->text(), "/dev/ttyS2");
    devices->setCurrentIndex(0);
    Child<QPushButton>(r.dialog, "UseDeviceButton")->click();
    EXPECT_EQ(box->text().toStdString(), device);
    using Key = FakeSettingsStore::Key;
    EXPECT_EQ(r.rig.Settings.Values.count(Key("Tessaron", "Ports", "COM3")), 0u);  // not before OK
    EXPECT_EQ(r.rig.App->PortMap().DevicePath("COM3"), "/dev/ttyS2");

    // The choice stays with its connector while another one is looked at.
    Child<QListWidget>(r.dialog, "PortList")->setCurrentRow(0);
    EXPECT_EQ(box->text(), "/dev/ttyS0");
    Child<QListWidget>(r.dialog, "PortList")->setCurrentRow(2);
    EXPECT_EQ(box->text().toStdString(), device);

    Child<QPushButton>(r.dialog, "OK_Button")->click();
    EXPECT_FALSE(r.dialog.isVisible());
    EXPECT_EQ(r.rig.Settings.Values[Key("Tessaron", "Ports", "COM3")], device);
    EXPECT_EQ(r.rig.App->PortMap().DevicePath("COM3"), device);
    EXPECT_EQ(r.rig.Config().ComPort, 2);

    r.dialog.Load();
    ShowActive(r.dialog);
    devices->setCurrentIndex(1);  // back to the default, which need not exist here
    Child<QPushButton>(r.dialog, "UseDeviceButton")->click();
    EXPECT_EQ(box->text(), "/dev/ttyS2");
    Child<QPushButton>(r.dialog, "OK_Button")->click();
    EXPECT_EQ(r.rig.App->PortMap().DevicePath("COM3"), "/dev/ttyS2");
    EXPECT_EQ(r.rig.Settings.Values[Key("Tessaron", "Ports", "COM3")], "");
}

TEST(PortSetup, ATypedDevicePathMustBeAFullPathToACharacterDevice) {
    PseudoTerminal pty;
    ASSERT_FALSE(pty.path.empty());
    const std::string file = pty.folder.File("balance.log");
    std::ofstream(file) << "not a device";
    struct Case {
        std::string Typed;
        const char* Message;  // empty: taken
    };
    const Case cases[] = {
        {pty.path, ""},
        {pty.link, ""},
        {"/dev/null", ""},
        {"  " + pty.path + " ", ""},
        {"/dev/tessaron-no-such-device", "/dev/tessaron-no-such-device does not exist."},
        {pty.folder.File("dangling"), "does not exist."},
        {"ttyUSB0", "Type the full path of the device, for example /dev/ttyUSB0."},
        {file, " is not a character device."},
        {pty.folder.File(""), " is not a character device."},
    };
    std::filesystem::create_symlink(pty.folder.File("gone"), pty.folder.File("dangling"));
    using Key = FakeSettingsStore::Key;
    for (const Case& c : cases) {
        PortSetupRig r;
        auto* list = Child<QListWidget>(r.dialog, "PortList");
        auto* box = Child<QLineEdit>(r.dialog, "PortDevice");
        list->setCurrentRow(4);  // COM5
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, QString::fromStdString(c.Typed));
        list->setCurrentRow(0);  // the OK below is pressed while another connector is shown
        Child<QRadioButton>(r.dialog, "Baud11")->click();
        Child<QPushButton>(r.dialog, "OK_Button")->click();
        const std::string stored = r.rig.Settings.GetSetting("Tessaron", "Ports", "COM5", "none");
        if (std::string(c.Message).empty()) {
            EXPECT_TRUE(r.rig.Prompts.Messages.empty()) << c.Typed << ": " << r.rig.Prompts.Messages[0].Text;
            EXPECT_FALSE(r.dialog.isVisible()) << c.Typed;
            EXPECT_EQ(r.rig.App->PortMap().DevicePath("COM5"),
                      QString::fromStdString(c.Typed).trimmed().toStdString());
            EXPECT_EQ(r.rig.Config().BaudRate, 11) << c.Typed;
            continue;
        }
        ASSERT_EQ(r.rig.Prompts.Messages.size(), 1u) << c.Typed;
        const Message& m = r.rig.Prompts.Messages[0];
        EXPECT_THAT(m.Text, testing::HasSubstr(c.Message)) << c.Typed;
        EXPECT_EQ(m.Title, "Invalid Device");
        EXPECT_EQ(m.Icon, MessageIcon::Exclamation);
        EXPECT_EQ(r.rig.Beeper.Beeps, 1);
        EXPECT_TRUE(r.dialog.isVisible());
        // Back on the connector and the box the refusal is about, the text ready to be replaced.
        EXPECT_EQ(list->currentRow(), 4) << c.Typed;
        EXPECT_EQ(QApplication::focusWidget(), box) << c.Typed;
        EXPECT_EQ(box->text().toStdString(), c.Typed);
        EXPECT_EQ(box->selectedText(), box->text());
        // Nothing is stored.
        EXPECT_EQ(stored, "none") << c.Typed;
        EXPECT_EQ(r.rig.Config().BaudRate, 6);
        EXPECT_FALSE(r.rig.Config().ConfigChanged);
        EXPECT_EQ(r.rig.Settings.Values.count(Key("Tessaron", "Ports", "COM5")), 0u);
    }
}

TEST(PortSetup, CancelLeavesTheDevicesAsTheyWere) {
    PseudoTerminal pty;
    PortSetupRig r;
    r.rig.App->PortMap().SaveUserMapping(1, "/dev/ttyUSB3");
    r.dialog.Load();
    auto* box = Child<QLineEdit>(r.dialog, "PortDevice");
    EXPECT_EQ(box->text(), "/dev/ttyUSB3");
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, QString::fromStdString(pty.path));
    Child<QListWidget>(r.dialog, "PortList")->setCurrentRow(1);
    Child<QComboBox>(r.dialog, "DeviceList")->setCurrentIndex(1);
    Child<QPushButton>(r.dialog, "UseDeviceButton")->click();
    const auto before = r.rig.Settings.Values;
    Child<QPushButton>(r.dialog, "Cancel_Button")->click();
    EXPECT_FALSE(r.dialog.isVisible());
    EXPECT_EQ(r.rig.Settings.Values, before);
    EXPECT_EQ(r.rig.App->PortMap().DevicePath("COM1"), "/dev/ttyUSB3");
    EXPECT_EQ(r.rig.App->PortMap().DevicePath("COM2"), "/dev/ttyS1");

    r.dialog.Load();  // the next showing starts from the map again
    EXPECT_EQ(box->text(), "/dev/ttyUSB3");
    Child<QListWidget>(r.dialog, "PortList")->setCurrentRow(1);
    EXPECT_EQ(box->text(), "/dev/ttyS1");
}

TEST(PortSetup, EnterIsOkEscIsCancelAndTabMovesOnFromTheBufferBoxes) {
    for (const char* name : {"BuffSize", "OutBuffSize"}) {
        {
            PortSetupRig r;
            QLineEdit* box = Child<QLineEdit>(r.dialog, name);
            box->setFocus();
            box->selectAll();
            QTest::keyClicks(box, "2048");
            QTest::keyClick(box, Qt::Key_Return);
            EXPECT_FALSE(r.dialog.isVisible()) << name;
            EXPECT_EQ(r.dialog.result(), QDialog::Accepted) << name;
            EXPECT_EQ(
                std::string(name) == "BuffSize" ? r.rig.Config().InBufferSize : r.rig.Config().OutBufferSize,
                2048);
            EXPECT_EQ(r.rig.Beeper.Beeps, 0) << name;
        }
        {
            PortSetupRig r;
            QLineEdit* box = Child<QLineEdit>(r.dialog, name);
            box->setFocus();
            QTest::keyClicks(box, "9");
            QTest::keyClick(box, Qt::Key_Escape);
            EXPECT_FALSE(r.dialog.isVisible()) << name;
            EXPECT_EQ(r.dialog.result(), QDialog::Rejected) << name;
            EXPECT_FALSE(r.rig.Config().ConfigChanged) << name;
            EXPECT_EQ(r.rig.Beeper.Beeps, 0) << name;
        }
        {
            PortSetupRig r;
            QLineEdit* box = Child<QLineEdit>(r.dialog, name);
            box->setFocus();
            QTest::keyClick(box, Qt::Key_Tab);
            EXPECT_NE(QApplication::focusWidget(), box) << name;
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
            EXPECT_EQ(QApplication::focusWidget(), box) << name;
            QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);  // select all, no beep
            EXPECT_EQ(box->selectedText(), box->text());
            EXPECT_EQ(r.rig.Beeper.Beeps, 0) << name;
            EXPECT_TRUE(r.dialog.isVisible());
        }
    }
}

std::string FocusName() {
    QWidget* focus = QApplication::focusWidget();
    return focus ? focus->objectName().toStdString() : "(none)";
}

TEST(PortSetup, TabRunsInReadingOrderOnceThroughEachGroupAtItsSelectedOption) {
    PortSetupRig r;
    r.rig.Config().FlowControl = 2;
    r.dialog.Load();
    Child<QListWidget>(r.dialog, "PortList")->setFocus();
    const std::vector<std::string> expected = {"Baud6",     "Parity2",     "Databits2",  "StopBits0",
                                               "FlowCtrl2", "PortDevice",  "DeviceList", "UseDeviceButton",
                                               "BuffSize",  "OutBuffSize", "OK_Button",  "Cancel_Button",
                                               "PortList"};
    std::vector<std::string> visited;
    for (size_t i = 0; i < expected.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited.push_back(FocusName());
    }
    EXPECT_EQ(visited, expected);
    std::vector<std::string> back;
    for (size_t i = 0; i < expected.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        back.push_back(FocusName());
    }
    std::vector<std::string> reversed(expected.rbegin() + 1, expected.rend());
    reversed.push_back("PortList");
    EXPECT_EQ(back, reversed);
}

TEST(PortSetup, ArrowsMoveTheSelectionWithinAGroupAndSpaceChangesNothing) {
    PortSetupRig r;  // Even parity
    auto* even = Child<QRadioButton>(r.dialog, "Parity2");
    even->setFocus();
    QTest::keyClick(even, Qt::Key_Down);
    EXPECT_EQ(FocusName(), "Parity3");
    EXPECT_TRUE(Child<QRadioButton>(r.dialog, "Parity3")->isChecked());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_TRUE(Child<QRadioButton>(r.dialog, "Parity3")->isChecked());
    for (int i = 0; i < 5; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    EXPECT_EQ(FocusName(), "Parity0");  // the first of the group: it stays there
    EXPECT_TRUE(Child<QRadioButton>(r.dialog, "Parity0")->isChecked());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_TRUE(Child<QRadioButton>(r.dialog, "Parity0")->isChecked());
    for (int i = 0; i < 6; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_EQ(FocusName(), "Parity4");  // nor does it leave at the last
    // The other groups keep their settings, and Tab now enters the group at the new choice.
    EXPECT_TRUE(Child<QRadioButton>(r.dialog, "Baud6")->isChecked());
    EXPECT_TRUE(Child<QRadioButton>(r.dialog, "Databits2")->isChecked());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(FocusName(), "Databits2");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_EQ(FocusName(), "Parity4");
    Child<QPushButton>(r.dialog, "OK_Button")->click();
    EXPECT_EQ(r.rig.Config().Parity, 4);
}

}  // namespace
}  // namespace tessaron

namespace tessaron {
namespace {

TEST(PortSetup, StableNamesAreOfferedFirstWithTheAdaptersDescription) {
    SerialAdapter ftdi;
    ftdi.Path = "/dev/ttyUSB0";
    ftdi.StablePath = "/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A12345-if00-port0";
    ftdi.Description = "FT232R USB UART";
    ftdi.Manufacturer = "FTDI";
    ftdi.SerialNumber = "A12345";
    SerialAdapter onboard;
    onboard.Path = "/dev/ttyS0";
    std::vector<std::string> shown;
    for (const DetectedDevice& d : DevicesForPicker({ftdi, onboard})) shown.push_back(DeviceChoiceText(d));
    EXPECT_EQ(shown, (std::vector<std::string>{
                         "/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A12345-if00-port0 - FT232R USB UART, "
                         "/dev/ttyUSB0 (FTDI, A12345)",
                         "/dev/ttyUSB0 - FT232R USB UART (FTDI, A12345)",
                         "/dev/ttyS0",
                     }));
}

}  // namespace
}  // namespace tessaron
