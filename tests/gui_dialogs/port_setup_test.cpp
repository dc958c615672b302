#include <gtest/gtest.h>

#include <QComboBox>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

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

TEST(PortSetup, ADetectedDeviceIsSavedForTheSelectedConnector) {
    PortSetupRig r;
    auto* devices = Child<QComboBox>(r.dialog, "DeviceList");
    ASSERT_EQ(devices->count(), 3);
    EXPECT_EQ(devices->itemText(0), "/dev/ttyUSB0 - FT232R USB UART (FTDI, A12345)");
    EXPECT_EQ(devices->itemText(1), "/dev/ttyACM0");

    Child<QListWidget>(r.dialog, "PortList")->setCurrentRow(2);  // COM3
    EXPECT_EQ(Child<QLineEdit>(r.dialog, "PortDevice")->text(), "/dev/ttyS2");
    devices->setCurrentIndex(0);
    Child<QPushButton>(r.dialog, "UseDeviceButton")->click();
    using Key = FakeSettingsStore::Key;
    EXPECT_EQ(r.rig.Settings.Values[Key("Tessaron", "Ports", "COM3")], "/dev/ttyUSB0");
    EXPECT_EQ(Child<QLineEdit>(r.dialog, "PortDevice")->text(), "/dev/ttyUSB0");
    EXPECT_EQ(r.rig.App->PortMap().DevicePath("COM3"), "/dev/ttyUSB0");

    devices->setCurrentIndex(2);  // back to the default
    Child<QPushButton>(r.dialog, "UseDeviceButton")->click();
    EXPECT_EQ(r.rig.App->PortMap().DevicePath("COM3"), "/dev/ttyS2");
    EXPECT_FALSE(r.rig.Config().ConfigChanged);  // not part of the configuration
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
