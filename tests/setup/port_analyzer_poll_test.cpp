#include <gtest/gtest.h>

#include "fakes/fake_clock.h"
#include "fakes/fake_serial_device.h"
#include "fakes/fake_user_prompts.h"
#include "setup/port_analyzer_poll.h"

namespace tessaron {
namespace {

struct OpenPortRig {
    FakeSerialDevice device;
    FakeUserPrompts prompts;
    FakeClock clock;
    Configuration config;
    ComPortMap map;
    SerialDriver serial{device, prompts, clock, config, map};
    PortAnalyzerPoll poll{serial, config};

    OpenPortRig() { EXPECT_TRUE(serial.OpenPort()); }
};

TEST(AnalyzerInput, ShowsEveryByteWithNulAsCode255) {
    OpenPortRig rig;
    rig.device.Incoming = std::string("1.5\r\n\0x", 7);
    std::string raw;
    EXPECT_EQ(rig.poll.ReadInput(false, &raw), "1.5\r\n\xFFx");
    EXPECT_EQ(raw, std::string("1.5\r\n\0x", 7));
    EXPECT_EQ(rig.poll.ReadInput(false), "");
}

TEST(AnalyzerInput, PreInputTableTranslatesIgnoresAndVoids) {
    OpenPortRig rig;
    rig.config.PreInputTable['\n'] = "Ignore";
    rig.config.PreInputTable['A'] = "Void Record";
    rig.config.PreInputTable['b'] = "B";
    rig.config.PreInputTable['c'] = std::string(1, '\0');
    rig.device.Incoming = "1\r\nAbc\n2";
    std::string raw;
    EXPECT_EQ(rig.poll.ReadInput(true, &raw),
              "1\rAB\xFF"
              "2");
    EXPECT_EQ(raw, "1\r\nAbc\n2");
    rig.device.Incoming = "\n";
    EXPECT_EQ(rig.poll.ReadInput(false), "\n");
}

TEST(AnalyzerInput, ABudgetLeavesTheRestForTheNextRead) {
    OpenPortRig rig;
    rig.device.Incoming = std::string(10000, 'x') + std::string(1, '\0');
    std::string raw;
    EXPECT_EQ(rig.poll.ReadInput(false, &raw, 6000), std::string(6000, 'x'));
    EXPECT_EQ(rig.poll.ReadInput(false, &raw, 6000), std::string(4000, 'x') + "\xFF");
    EXPECT_EQ(raw.size(), 10001u);
}

TEST(AnalyzerTick, TellsWhatTheDeviceTookFromTheQueue) {
    OpenPortRig rig;
    rig.device.WriteLimit = 2;
    rig.serial.QueueOutput("?\rP");
    std::string sent;
    rig.poll.BeforeDisplays(&sent);
    EXPECT_EQ(sent, "?\r");
    rig.poll.BeforeDisplays(&sent);
    EXPECT_EQ(sent, "?\rP");
    EXPECT_EQ(rig.device.Written, "?\rP");
}

TEST(AnalyzerTick, OptoRsPromptsOncePerRiseOfDsrAlone) {
    OpenPortRig rig;
    rig.config.FlowControl = 3;
    const std::pair<uint32_t, int> steps[] = {
        {32, 1}, {32, 1}, {32 | 16, 1}, {32, 2}, {0, 2}, {32, 3},
    };
    for (const auto& [modem, prompts] : steps) {
        rig.device.ModemBits = modem;
        rig.poll.BeforeDisplays();
        EXPECT_EQ(rig.device.Written, [n = prompts] {
            std::string s;
            for (int i = 0; i < n; ++i) s += "?\r";
            return s;
        }()) << modem;
    }
    rig.config.FlowControl = 0;
    rig.poll.BeforeDisplays();
    EXPECT_EQ(rig.device.Written.size(), 6u);
}

TEST(AnalyzerTick, BreakEndsTwoTicksLaterAndTheQueueIsFlushed) {
    OpenPortRig rig;
    rig.serial.SendBreak();
    rig.serial.QueueOutput("ABC");
    rig.poll.BeforeDisplays();
    EXPECT_TRUE(rig.device.Break);
    EXPECT_EQ(rig.device.Written, "ABC");
    rig.poll.BeforeDisplays();
    EXPECT_FALSE(rig.device.Break);
}

}  // namespace
}  // namespace tessaron
