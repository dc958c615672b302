#include "serial/com_port_map.h"

#include <gtest/gtest.h>

#include "fakes/fake_settings_store.h"

namespace tessaron {
namespace {

TEST(ComPortMap, DefaultDevicesByNumber) {
    const std::pair<const char*, const char*> cases[] = {
        {"COM1", "/dev/ttyS0"},
        {"COM32", "/dev/ttyS31"},
        {"COM33", "/dev/ttyUSB0"},
        {"COM64", "/dev/ttyUSB31"},
        {"COM65", "/dev/ttyACM0"},
        {"COM96", "/dev/ttyACM31"},
        {"COM97", ""},
        {"COM0", ""},
        {"com2", "/dev/ttyS1"},
        {"LPT1", ""},
        {"COM", ""},
        {"COM1x", ""},
    };
    const ComPortMap map;
    for (auto [name, path] : cases) EXPECT_EQ(map.DevicePath(name), path) << name;
}

TEST(ComPortMap, UserMapWinsOverDefaultsAndTheRunOverrideWinsOverBoth) {
    FakeSettingsStore store;
    store.SaveSetting("Tessaron", "Ports", "COM1", "/dev/ttyUSB0");
    store.SaveSetting("Tessaron", "Ports", "COM2", "/dev/ttyUSB1");
    store.SaveSetting("Tessaron", "Ports", "COM200", "/dev/rfcomm0");
    ComPortMap map(&store);
    ASSERT_TRUE(map.AddOverride("COM2=/dev/pts/5"));

    EXPECT_EQ(map.DevicePath("COM1"), "/dev/ttyUSB0");
    EXPECT_EQ(map.DevicePath("COM2"), "/dev/pts/5");
    EXPECT_EQ(map.DevicePath("COM3"), "/dev/ttyS2");
    EXPECT_EQ(map.DevicePath("COM200"), "/dev/rfcomm0");

    map.SaveUserMapping(3, "/dev/ttyACM4");
    EXPECT_EQ(store.GetSetting("Tessaron", "Ports", "COM3", ""), "/dev/ttyACM4");
    EXPECT_EQ(map.DevicePath("COM3"), "/dev/ttyACM4");
    map.SaveUserMapping(1, "");
    EXPECT_EQ(map.DevicePath("COM1"), "/dev/ttyS0");

    // A device chosen in the port settings replaces the command line's for the rest of the run.
    map.SaveUserMapping(2, "/dev/ttyUSB7");
    EXPECT_EQ(map.DevicePath("COM2"), "/dev/ttyUSB7");
}

TEST(ComPortMap, CommandLineOverrideForms) {
    struct Case {
        const char* text;
        int number;
        const char* path;
    };
    const Case good[] = {{"COM1=/dev/pts/5", 1, "/dev/pts/5"},
                         {"com12=/dev/a=b", 12, "/dev/a=b"},
                         {"COM255=/dev/ttyUSB9", 255, "/dev/ttyUSB9"}};
    for (const Case& c : good) {
        auto parsed = ParsePortOverride(c.text);
        ASSERT_TRUE(parsed) << c.text;
        EXPECT_EQ(parsed->first, c.number);
        EXPECT_EQ(parsed->second, c.path);
        EXPECT_EQ(PortOverrideProblem(c.text), "");
    }
    const std::string form = ": expected COMn=PATH (for example COM1=/dev/ttyUSB0)";
    const struct {
        const char* Text;
        std::string Problem;
    } bad[] = {
        {"COM1", form},
        {"COM1=", form},
        {"=/dev/x", form},
        {"PORT1=/dev/x", form},
        {"COM-1=/dev/x", form},
        {"COM0=/dev/x", ": COM0 is not a port name (COM1 to COM255)"},
        {"COM256=/dev/x", ": COM256 is not a port name (COM1 to COM255)"},
        {"COM999=/dev/pts/4", ": COM999 is not a port name (COM1 to COM255)"},
        {"com65536=/dev/x", ": com65536 is not a port name (COM1 to COM255)"},
        {"COM99999999999999999999=/dev/x", ": COM99999999999999999999 is not a port name (COM1 to COM255)"},
    };
    for (const auto& c : bad) {
        EXPECT_FALSE(ParsePortOverride(c.Text)) << c.Text;
        EXPECT_EQ(PortOverrideProblem(c.Text), "--port " + std::string(c.Text) + c.Problem);
        ComPortMap map;
        EXPECT_FALSE(map.AddOverride(c.Text));
    }
}

TEST(ComPortMap, PortNameFromComPort) {
    EXPECT_EQ(PortNameFor(0), "COM1");
    EXPECT_EQ(PortNameFor(9), "COM10");
}

}  // namespace
}  // namespace tessaron
