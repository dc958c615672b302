#include <gtest/gtest.h>

#include "serial/serial_device.h"

namespace tessaron {
namespace {

TEST(CommState, ControlFlagWordRoundTripsEveryBit) {
    for (int bit = 0; bit <= 14; ++bit) {
        const uint32_t word = 1u << bit;
        if (word == 0x20 || word == 0x2000) continue;  // high halves of the two-bit line modes
        CommState s;
        SetDcbFlags(s, word);
        EXPECT_EQ(DcbFlags(s), word) << "bit " << bit;
    }
    CommState s;
    SetDcbFlags(s, 0x3020);
    EXPECT_EQ(s.Dtr, DtrControl::Handshake);
    EXPECT_EQ(s.Rts, RtsControl::Toggle);
}

TEST(CommState, SettingsText) {
    struct Case {
        const char* text;
        uint32_t baud;
        SerialParity parity;
        int bits;
        SerialStopBits stop;
    };
    const Case cases[] = {
        {"9600,E,7,1", 9600, SerialParity::Even, 7, SerialStopBits::One},
        {"115200, n, 8, 2", 115200, SerialParity::None, 8, SerialStopBits::Two},
        {"300,M,5,1.5", 300, SerialParity::Mark, 5, SerialStopBits::OneAndHalf},
    };
    for (const Case& c : cases) {
        CommState s;
        s.XonChar = 0x55;
        CommTimeouts t;
        t.ReadTotalTimeoutConstant = 77;
        ASSERT_TRUE(BuildCommStateFromText(c.text, s, t)) << c.text;
        EXPECT_EQ(t.ReadTotalTimeoutConstant, 77u);
        EXPECT_EQ(s.BaudRate, c.baud);
        EXPECT_EQ(s.Parity, c.parity);
        EXPECT_EQ(s.ByteSize, c.bits);
        EXPECT_EQ(s.StopBits, c.stop);
        EXPECT_EQ(s.XonChar, 0x55);
    }
    for (const char* bad :
         {"9600,E,7", "9600,X,7,1", "9600,E,9,1", "0,E,7,1", "fast,E,7,1", "9600,E,7,3", ""}) {
        CommState s;
        CommTimeouts t;
        EXPECT_FALSE(BuildCommStateFromText(bad, s, t)) << bad;
        EXPECT_EQ(s, CommState{}) << bad;
    }
}

}  // namespace
}  // namespace tessaron
