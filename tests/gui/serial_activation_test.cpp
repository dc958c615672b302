// Test Mode and Virtual Instrument Mode with real parts: a pseudo terminal as the port, the
// virtual device window as the instrument.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "gui/windows/virtual_device_window.h"
#include "gui_test_support.h"
#include "platform/serial/qt_serial_device.h"

namespace tessaron {
namespace {

using gui_test::FlushDeletes;
using gui_test::Rig;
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
    void Write(const std::string& bytes) {
        ASSERT_EQ(write(master_, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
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
