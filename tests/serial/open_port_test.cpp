#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "serial_test_rig.h"

namespace tessaron {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::StartsWith;

TEST(OpenPort, ConfiguresTheDeviceInOrder) {
    SerialRig rig;
    rig.config.ComPort = 0;
    rig.config.InBufferSize = 2048;
    rig.config.OutBufferSize = 256;
    rig.device.State.XonChar = 0x21;  // a member the open sequence must leave alone

    ASSERT_TRUE(rig.driver.OpenPort());

    EXPECT_THAT(rig.device.Calls,
                ElementsAre("Build 9600,E,7,1", "Open /dev/ttyS0", "SetBufferSizes 2048 256", "SetTimeouts",
                            "GetCommState", "SetCommState"));
    EXPECT_TRUE(rig.prompts.Messages.empty());
    EXPECT_EQ(rig.driver.PortName(), "COM1");
    EXPECT_EQ(rig.device.Timeouts, (CommTimeouts{MaxDword, 0, 0, 0, 0}));

    const CommState& s = rig.device.State;
    EXPECT_EQ(s.BaudRate, 9600u);
    EXPECT_EQ(s.ByteSize, 7);
    EXPECT_EQ(s.Parity, SerialParity::Even);
    EXPECT_EQ(s.StopBits, SerialStopBits::One);
    EXPECT_EQ(DcbFlags(s), 0x1011u);
    EXPECT_EQ(s.XonLimit, 128);
    EXPECT_EQ(s.XoffLimit, 128);
    EXPECT_EQ(s.XonChar, 0x21);
    EXPECT_TRUE(rig.driver.IsPortOpen());
}

TEST(OpenPort, EachFailingStepShowsItsMessageAndLeavesThePortClosed) {
    struct Case {
        const char* name;
        void (*inject)(FakeSerialDevice&);
        const char* text;
        const char* lastCall;
    };
    const Case cases[] = {
        {"build", [](FakeSerialDevice& d) { d.FailBuild = true; }, "BuildComDCB failed", "Build 9600,E,7,1"},
        {"timeouts", [](FakeSerialDevice& d) { d.FailSetTimeouts = true; }, "SetComTimeouts failed", "Close"},
        {"get", [](FakeSerialDevice& d) { d.FailGetCommState = true; }, "GetComState failed", "Close"},
        {"set", [](FakeSerialDevice& d) { d.FailSetCommState = true; }, "SetComState failed", "Close"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SerialRig rig;
        c.inject(rig.device);
        EXPECT_FALSE(rig.driver.OpenPort());
        ASSERT_EQ(rig.prompts.Messages.size(), 1u);
        const Message& m = rig.prompts.Messages[0];
        EXPECT_EQ(m.Text, c.text);
        EXPECT_EQ(m.Title, "");  // the program name
        EXPECT_EQ(m.Icon, MessageIcon::None);
        EXPECT_EQ(m.Buttons, MessageButtons::Ok);
        EXPECT_EQ(rig.device.Calls.back(), c.lastCall);
        EXPECT_FALSE(rig.driver.IsPortOpen());
    }
}

TEST(OpenPort, UnavailableDeviceNamesThePortAndGivesTheSystemReason) {
    struct Case {
        SerialErrorKind kind;
        const char* detailPart;
    };
    const Case cases[] = {
        {SerialErrorKind::NotFound, "/dev/ttyS3 does not exist"},
        {SerialErrorKind::PermissionDenied, "dialout"},
        {SerialErrorKind::Busy, "in use by another program"},
    };
    for (const Case& c : cases) {
        SerialRig rig;
        rig.config.ComPort = 3;
        rig.device.FailOpen = true;
        rig.device.OpenError = {c.kind, "system words"};
        EXPECT_FALSE(rig.driver.OpenPort());
        ASSERT_EQ(rig.prompts.Messages.size(), 1u);
        const Message& m = rig.prompts.Messages[0];
        // The first line as it always was; the device and the reason in the text itself.
        EXPECT_THAT(m.Text, StartsWith("Device COM4 Not Available.\r"));
        EXPECT_THAT(m.Text, HasSubstr(c.detailPart));
        EXPECT_THAT(m.Text, HasSubstr("(system words)"));
        EXPECT_EQ(m.Detail, "");
        EXPECT_EQ(m.Title, "Device Error");
        EXPECT_EQ(m.Icon, MessageIcon::Exclamation);
        EXPECT_EQ(m.Buttons, MessageButtons::Ok);
        EXPECT_EQ(rig.device.CountCalls("SetTimeouts"), 0);
    }
}

TEST(OpenPort, PortWithoutAnyDeviceIsUnavailable) {
    SerialRig rig;
    rig.config.ComPort = 200;
    EXPECT_FALSE(rig.driver.OpenPort());
    EXPECT_EQ(rig.device.CountCalls("Open"), 0);
    ASSERT_EQ(rig.prompts.Messages.size(), 1u);
    EXPECT_THAT(rig.prompts.Messages[0].Text, StartsWith("Device COM201 Not Available.\r"));
    EXPECT_THAT(rig.prompts.Messages[0].Text, HasSubstr("--port COM201="));
}

TEST(OpenPort, PortNumbersAboveNineKeepTheirPlainNameAndMapToTheirDevice) {
    struct Case {
        int comPort;
        const char* name;
        const char* path;
    };
    const Case cases[] = {
        {8, "COM9", "/dev/ttyS8"}, {9, "COM10", "/dev/ttyS9"}, {32, "COM33", "/dev/ttyUSB0"}};
    for (const Case& c : cases) {
        SerialRig rig;
        rig.config.ComPort = static_cast<int16_t>(c.comPort);
        ASSERT_TRUE(rig.driver.OpenPort());
        EXPECT_EQ(rig.driver.PortName(), c.name);
        EXPECT_EQ(rig.device.OpenedPath, c.path);
    }
}

TEST(OpenPort, UsesTheMappedDevice) {
    SerialRig rig;
    rig.map.SetOverride(2, "/dev/pts/7");
    rig.config.ComPort = 1;
    ASSERT_TRUE(rig.driver.OpenPort());
    EXPECT_EQ(rig.device.OpenedPath, "/dev/pts/7");
}

TEST(PortSettings, BaudRateByIndex) {
    const std::pair<int, uint32_t> cases[] = {{0, 110},     {1, 300},     {2, 600},    {3, 1200},
                                              {4, 2400},    {5, 4800},    {6, 9600},   {7, 14400},
                                              {8, 19200},   {9, 38400},   {10, 57600}, {11, 115200},
                                              {12, 128000}, {13, 256000}, {14, 9600},  {-1, 9600}};
    for (auto [index, baud] : cases) {
        SerialRig rig;
        rig.config.BaudRate = static_cast<int16_t>(index);
        ASSERT_TRUE(rig.driver.OpenPort());
        EXPECT_EQ(rig.device.State.BaudRate, baud) << "index " << index;
    }
}

TEST(PortSettings, ByteSizeParityAndStopBitsComeFromTheConfiguration) {
    SerialRig rig;
    rig.config.DataBits = 3;
    rig.config.Parity = 1;
    rig.config.StopBits = 2;
    ASSERT_TRUE(rig.driver.OpenPort());
    EXPECT_EQ(rig.device.State.ByteSize, 8);
    EXPECT_EQ(rig.device.State.Parity, SerialParity::Odd);
    EXPECT_EQ(rig.device.State.StopBits, SerialStopBits::Two);
}

TEST(PortSettings, FlowControlSetsTheFlagsAndTheLineStates) {
    struct Case {
        int flowControl;
        uint32_t flags;
        bool outX, cts;
        RtsControl rts;
        bool dtrHigh, rtsHigh;
    };
    const Case cases[] = {
        {0, 0x1011, false, false, RtsControl::Enable, true, true},
        {1, 0x1311, true, false, RtsControl::Enable, true, true},
        {2, 0x2015, false, true, RtsControl::Handshake, true, true},
        {3, 0x0011, false, false, RtsControl::Disable, true, false},
    };
    for (const Case& c : cases) {
        SerialRig rig;
        // Flags the open must clear whatever the device held before.
        rig.device.State.OutxDsrFlow = rig.device.State.DsrSensitivity = rig.device.State.AbortOnError = true;
        rig.config.FlowControl = static_cast<int16_t>(c.flowControl);
        ASSERT_TRUE(rig.driver.OpenPort());
        const CommState& s = rig.device.State;
        EXPECT_EQ(DcbFlags(s), c.flags) << c.flowControl;
        EXPECT_EQ(s.OutX, c.outX);
        EXPECT_EQ(s.InX, c.outX);
        EXPECT_EQ(s.OutxCtsFlow, c.cts);
        EXPECT_EQ(s.Rts, c.rts);
        EXPECT_EQ(s.Dtr, DtrControl::Enable);
        EXPECT_FALSE(s.OutxDsrFlow || s.DsrSensitivity || s.AbortOnError || s.ParityCheck);
        EXPECT_EQ(rig.device.Dtr, c.dtrHigh);
        EXPECT_EQ(rig.device.Rts, c.rtsHigh);
    }
}

TEST(ClosePort, LowersDtrAndRtsBeforeClosing) {
    SerialRig rig;
    ASSERT_TRUE(rig.driver.OpenPort());
    rig.device.Calls.clear();
    rig.driver.ClosePort();
    EXPECT_THAT(rig.device.Calls, ElementsAre("Escape 6", "Escape 4", "Close"));
    EXPECT_FALSE(rig.device.Dtr);
    EXPECT_FALSE(rig.device.Rts);
}

}  // namespace
}  // namespace tessaron
