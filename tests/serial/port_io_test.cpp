#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "serial_test_rig.h"

namespace tessaron {
namespace {

using ::testing::ElementsAre;

class PortIo : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(rig.driver.OpenPort());
        rig.device.Calls.clear();
    }
    SerialRig rig;
};

TEST_F(PortIo, ReadsEveryByteIncludingNulAndHighCodesThenReportsNone) {
    const std::string sent("12.5\0\xFF\r\n", 8);
    rig.device.Incoming = sent;
    EXPECT_EQ(rig.ReadAll(), sent);
    uint8_t byte = 7;
    EXPECT_EQ(rig.driver.ReadInputByte(byte), 0);
}

TEST_F(PortIo, TakesReceivedBytesFromTheDeviceInChunksNotPerByte) {
    rig.device.Incoming = std::string(10000, 'x');
    EXPECT_EQ(rig.ReadAll().size(), 10000u);
    EXPECT_LE(rig.device.ReadCalls, 4);
}

TEST_F(PortIo, BytesNotYetTakenStayForLaterAndPurgeDiscardsThem) {
    rig.device.Incoming = "AB\rCD\r";
    uint8_t byte = 0;
    ASSERT_EQ(rig.driver.ReadInputByte(byte), 1);
    EXPECT_EQ(byte, 'A');
    EXPECT_EQ(rig.ReadAll(), "B\rCD\r");

    rig.device.Incoming = "EF\r";
    ASSERT_EQ(rig.driver.ReadInputByte(byte), 1);
    rig.driver.PurgePort();
    EXPECT_THAT(rig.device.Calls, ElementsAre("Purge 12"));
    EXPECT_EQ(rig.ReadAll(), "");
}

TEST_F(PortIo, FailedReadCountsAsNothingAndReadingGoesOn) {
    rig.device.FailRead = true;
    EXPECT_EQ(rig.ReadAll(), "");
    rig.device.FailRead = false;
    rig.device.Incoming = "ok";
    EXPECT_EQ(rig.ReadAll(), "ok");
}

TEST_F(PortIo, DeviceThatWentAwayIsNoLongerReadUntilTheNextOpen) {
    rig.device.Incoming = "last";
    rig.device.Lost = true;
    EXPECT_EQ(rig.ReadAll(), "last");
    EXPECT_TRUE(rig.driver.InputLost());
    const int readsWhenLost = rig.device.ReadCalls;
    for (int tick = 0; tick < 100; ++tick) rig.ReadAll();
    EXPECT_EQ(rig.device.ReadCalls, readsWhenLost);

    ASSERT_TRUE(rig.driver.OpenPort());
    EXPECT_FALSE(rig.driver.InputLost());
    rig.device.Incoming = "back";
    EXPECT_EQ(rig.ReadAll(), "back");
}

TEST_F(PortIo, NothingIsWrittenBeforeTheFlushAndTheFlushWritesTheQueueInOneCall) {
    rig.driver.QueueOutput("AB");
    rig.driver.QueueOutput(std::string("\0C", 2));
    EXPECT_EQ(rig.device.Written, "");
    rig.driver.FlushOutputQueue();
    EXPECT_THAT(rig.device.Calls, ElementsAre("Write 4"));
    EXPECT_EQ(rig.device.Written, std::string("AB\0C", 4));
    EXPECT_EQ(rig.driver.PendingOutput(), "");
    rig.driver.FlushOutputQueue();
    EXPECT_EQ(rig.device.CountCalls("Write"), 1);
}

TEST_F(PortIo, PartialWritesSendTheRestLaterInOrderAheadOfLaterOutput) {
    std::string big;
    for (int i = 0; i < 3000; ++i) big.push_back(static_cast<char>('0' + i % 10));
    rig.device.WriteLimit = 512;
    rig.driver.QueueOutput(big);

    rig.driver.FlushOutputQueue();
    EXPECT_EQ(rig.device.Written.size(), 512u);
    EXPECT_EQ(rig.driver.PendingOutput(), big.substr(512));

    rig.driver.QueueOutput("LATER");
    int ticks = 1;
    while (!rig.driver.PendingOutput().empty() && ticks < 100) {
        rig.driver.FlushOutputQueue();
        ++ticks;
    }
    EXPECT_EQ(rig.device.Written, big + "LATER");
    EXPECT_EQ(ticks, 6);  // ceil(3005 / 512)
}

TEST_F(PortIo, FailedWriteKeepsEverythingForTheNextFlush) {
    rig.driver.QueueOutput("ACK");
    rig.device.FailWrite = true;
    rig.driver.FlushOutputQueue();
    EXPECT_EQ(rig.driver.PendingOutput(), "ACK");
    rig.device.FailWrite = false;
    rig.driver.FlushOutputQueue();
    EXPECT_EQ(rig.device.Written, "ACK");
}

TEST_F(PortIo, BreakEndsOnTheSecondTickAfterTheLastRequest) {
    rig.driver.SendBreak();
    EXPECT_TRUE(rig.device.Break);
    rig.driver.TickBreak();
    EXPECT_TRUE(rig.device.Break);
    rig.driver.SendBreak();  // the next tick asks again: the countdown restarts at 2
    EXPECT_EQ(rig.driver.BreakCountdown(), 2);
    rig.driver.TickBreak();
    EXPECT_TRUE(rig.device.Break);
    rig.driver.TickBreak();
    EXPECT_FALSE(rig.device.Break);
    EXPECT_EQ(rig.driver.BreakCountdown(), 0);
    rig.driver.TickBreak();
    EXPECT_EQ(rig.device.CountCalls("ClearBreak"), 1);
}

TEST_F(PortIo, TheOutputQueueTakesWhatFitsItsBoundWholeAndRefusesTheRest) {
    EXPECT_EQ(rig.driver.OutputLimit(), SerialDriver::DefaultOutputLimit);
    EXPECT_TRUE(rig.driver.QueueOutput(std::string(SerialDriver::DefaultOutputLimit, 'x')));
    EXPECT_FALSE(rig.driver.QueueOutput("y"));
    EXPECT_EQ(rig.driver.PendingOutput().size(), SerialDriver::DefaultOutputLimit);
    rig.driver.ClearOutputQueue();

    rig.driver.SetOutputLimit(10);
    EXPECT_TRUE(rig.driver.QueueOutput("12345678"));
    EXPECT_FALSE(rig.driver.QueueOutput("abc"));  // never cut: a command half sent is worse
    EXPECT_TRUE(rig.driver.QueueOutput("ab"));
    EXPECT_FALSE(rig.driver.QueueOutput("c"));
    EXPECT_EQ(rig.driver.PendingOutput(), "12345678ab");
    EXPECT_EQ(rig.driver.RefusedOutputs(), 3u);
    rig.driver.FlushOutputQueue();  // room again once the device has taken it
    EXPECT_TRUE(rig.driver.QueueOutput("c"));
}

// DTR goes low at once and high again on the first tick at least 155 ms later; nobody waits.
TEST_F(PortIo, DtrPulseHoldsDtrLowForAtLeast155MsWithoutWaiting) {
    // The second start is just before the tick count wraps.
    for (const uint32_t start : {1000u, 0xFFFFFFF0u}) {
        rig.clock.Ticks = start;
        rig.device.Calls.clear();
        rig.driver.PulseDTR();
        EXPECT_THAT(rig.device.Calls, ElementsAre("Escape 6"));
        EXPECT_FALSE(rig.device.Dtr);
        EXPECT_TRUE(rig.driver.DtrPulsing());
        for (const uint32_t after : {0u, 50u, 100u, 154u}) {
            rig.clock.Ticks = start + after;
            rig.driver.TickDtrPulse();
            EXPECT_FALSE(rig.device.Dtr) << after;
        }
        rig.clock.Ticks = start + 155;
        rig.driver.TickDtrPulse();
        EXPECT_TRUE(rig.device.Dtr);
        EXPECT_FALSE(rig.driver.DtrPulsing());
        rig.driver.TickDtrPulse();
        EXPECT_THAT(rig.device.Calls, ElementsAre("Escape 6", "Escape 5"));
    }
}

TEST_F(PortIo, ManyPulsesInARowCostNoTimeAndEndTogether) {
    rig.clock.Ticks = 5000;
    rig.clock.StepPerReading = 1;
    for (int i = 0; i < 200; ++i) rig.driver.PulseDTR();
    EXPECT_LE(rig.clock.TickReadings, 200);  // one reading each: no busy wait
    rig.clock.StepPerReading = 0;
    rig.clock.Ticks += 155;
    rig.driver.TickDtrPulse();
    EXPECT_TRUE(rig.device.Dtr);
    EXPECT_EQ(rig.device.CountCalls("Escape 5"), 1);
}

TEST_F(PortIo, ALineCommandDuringAPulseWinsOverItsEnd) {
    rig.driver.PulseDTR();
    rig.driver.SetLine(SerialLine::Dtr, false);
    rig.clock.Ticks += 500;
    rig.driver.TickDtrPulse();
    EXPECT_FALSE(rig.device.Dtr);
    EXPECT_FALSE(rig.driver.DtrPulsing());
}

TEST_F(PortIo, LineCommandsUseTheEscapeFunctions) {
    rig.driver.SetLine(SerialLine::Dtr, false);
    rig.driver.SetLine(SerialLine::Dtr, true);
    rig.driver.SetLine(SerialLine::Rts, false);
    rig.driver.SetLine(SerialLine::Rts, true);
    EXPECT_THAT(rig.device.Calls, ElementsAre("Escape 6", "Escape 5", "Escape 4", "Escape 3"));
}

TEST_F(PortIo, ModemStatusComesFromTheDevice) {
    rig.device.ModemBits = ModemDsrOn | ModemCtsOn;
    EXPECT_EQ(rig.driver.ReadModemStatus(), ModemDsrOn | ModemCtsOn);
}

// The port and the virtual instrument never hand out each other's bytes, and a BREAK in
// progress on the port does not outlast the switch.
TEST_F(PortIo, SwitchingToTheVirtualInstrumentAndBackKeepsTheirInputApart) {
    rig.device.Incoming = "port";
    uint8_t byte = 0;
    ASSERT_EQ(rig.driver.ReadInputByte(byte), 1);  // "ort" is taken from the port, not yet handed out
    rig.driver.SendBreak();
    rig.driver.AppendVirtualInput("vi\r");
    rig.driver.SetVirtualMode(true);
    EXPECT_EQ(rig.driver.BreakCountdown(), 0);
    EXPECT_EQ(rig.device.CountCalls("ClearBreak"), 1);
    EXPECT_EQ(rig.ReadAll(), "vi\r");

    rig.driver.AppendVirtualInput("left");
    ASSERT_EQ(rig.driver.ReadInputByte(byte), 1);
    rig.driver.SetVirtualMode(false);
    rig.device.Incoming = "next";
    EXPECT_EQ(rig.ReadAll(), "next");
}

class VirtualInstrument : public ::testing::Test {
protected:
    struct Display : VirtualDeviceDisplay {
        std::string Text;
        void AppendDisplayText(const std::string& text) override { Text += text; }
    };
    void SetUp() override {
        rig.driver.SetPortName("COM3");
        rig.driver.SetVirtualMode(true);
        rig.driver.SetVirtualDisplay(&display);
    }
    SerialRig rig;
    Display display;
};

TEST_F(VirtualInstrument, InputComesFromTheVirtualInputBuffer) {
    rig.driver.AppendVirtualInput("5.5\r");
    EXPECT_EQ(rig.driver.VirtualInput(), "5.5\r");
    uint8_t byte = 0;
    ASSERT_EQ(rig.driver.ReadInputByte(byte), 1);
    EXPECT_EQ(byte, '5');
    EXPECT_EQ(rig.driver.VirtualInput(), ".5\r");
    rig.driver.AppendVirtualInput(std::string("\0", 1));
    EXPECT_EQ(rig.ReadAll(), std::string(".5\r\0", 4));
    EXPECT_EQ(rig.device.ReadCalls, 0);

    rig.driver.AppendVirtualInput("gone");
    rig.driver.ClearVirtualInput();
    EXPECT_EQ(rig.ReadAll(), "");
}

TEST_F(VirtualInstrument, OutputIsShownInDisplayNotationAndNeverWritten) {
    rig.driver.QueueOutput(std::string("OK\0\r", 4));
    EXPECT_EQ(display.Text, "");
    rig.driver.FlushOutputQueue();
    EXPECT_EQ(display.Text, "OK\xFF\r");
    EXPECT_EQ(rig.driver.PendingOutput(), "");
    rig.driver.FlushOutputQueue();
    EXPECT_EQ(display.Text, "OK\xFF\r");
    EXPECT_EQ(rig.device.CountCalls("Write"), 0);
}

TEST_F(VirtualInstrument, LineOperationsDoNothing) {
    rig.driver.PulseDTR();
    rig.driver.SendBreak();
    rig.driver.TickBreak();
    rig.driver.PurgePort();
    rig.driver.SetLine(SerialLine::Rts, true);
    EXPECT_EQ(rig.driver.ReadModemStatus(), 0u);
    EXPECT_TRUE(rig.device.Calls.empty());
    EXPECT_EQ(rig.clock.TickReadings, 0);
    EXPECT_EQ(rig.driver.BreakCountdown(), 0);
    EXPECT_EQ(rig.driver.PortName(), "COM3");
}

}  // namespace
}  // namespace tessaron
