// DeviceWatch under the test's control: the test says when devices changed, whether the
// followed node vanished and where the adapter is now.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "serial/device_watch.h"

namespace tessaron {

class FakeDeviceWatch : public DeviceWatch {
public:
    std::vector<std::string> Calls;  // "Follow PATH", "Seek", "Stop"
    bool Changed = false;            // handed out once by TakeChange
    bool Gone = false;               // Vanished
    std::string Here;                // what Locate answers
    int Locates = 0;
    std::vector<SerialAdapter> Present;  // what Adapters answers

    void Follow(const std::string& path) override {
        Calls.push_back("Follow " + path);
        Gone = false;
    }
    void Seek() override { Calls.emplace_back("Seek"); }
    void Stop() override { Calls.emplace_back("Stop"); }
    bool TakeChange() override { return std::exchange(Changed, false); }
    bool Vanished() override { return Gone; }
    std::string Locate() override {
        ++Locates;
        return Here;
    }
    std::vector<SerialAdapter> Adapters() override { return Present; }
};

}  // namespace tessaron
