// A serial driver wired to fakes, shared by the driver tests.
#pragma once

#include "config/configuration.h"
#include "fakes/fake_clock.h"
#include "fakes/fake_serial_device.h"
#include "fakes/fake_user_prompts.h"
#include "serial/com_port_map.h"
#include "serial/serial_driver.h"

namespace tessaron {

struct SerialRig {
    FakeSerialDevice device;
    FakeUserPrompts prompts;
    FakeClock clock;
    Configuration config;
    ComPortMap map;
    SerialDriver driver{device, prompts, clock, config, map};

    // Everything the driver currently hands out through ReadInputByte.
    std::string ReadAll() {
        std::string got;
        uint8_t byte = 0;
        while (driver.ReadInputByte(byte) == 1) got.push_back(static_cast<char>(byte));
        return got;
    }
};

}  // namespace tessaron
