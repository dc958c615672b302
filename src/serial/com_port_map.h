// Which device path each "COMn" name stands for on this system.
//
// Lookup order: an override for this run (`--port COM1=/dev/pts/5`), then the user's map in the
// settings store (application "Tessaron", section "Ports", key "COM1"), then the defaults
// COM1..COM32 = /dev/ttyS0..31, COM33..COM64 = /dev/ttyUSB0..31, COM65..COM96 = /dev/ttyACM0..31.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace tessaron {

class SettingsStore;

inline constexpr const char* PortsSettingsApplication = "Tessaron";
inline constexpr const char* PortsSettingsSection = "Ports";
// In the same section: whether a device that goes away is reopened when it comes back.
inline constexpr const char* ReconnectSettingKey = "ReconnectOnDeviceLoss";
// The most bytes the serial output queue holds (SerialDriver::DefaultOutputLimit when unset).
inline constexpr const char* OutputQueueLimitKey = "OutputQueueLimit";

// "COM" followed by comPort + 1 ("COM1" for 0).
std::string PortNameFor(int comPort);

// The number n of a name "COMn" (any case, n >= 1); nullopt for anything else.
std::optional<int> ComNumber(std::string_view portName);

// The default device of COMn; empty above COM96.
std::string DefaultDevicePath(int comNumber);

// The COM names a configuration can choose: COM1 to COM255.
inline constexpr int MaxComNumber = 255;

// "COMn=PATH" as given on the command line; nullopt when malformed (no COM name, a number
// outside 1..MaxComNumber, empty path).
std::optional<std::pair<int, std::string>> ParsePortOverride(std::string_view text);
// Empty when ParsePortOverride accepts text; otherwise the message that says what is wrong
// with "--port text".
std::string PortOverrideProblem(std::string_view text);

class ComPortMap {
public:
    // Without a store only overrides and defaults apply. The store must outlive the map.
    explicit ComPortMap(SettingsStore* store = nullptr) : store_(store) {}

    void SetOverride(int comNumber, std::string devicePath);
    // Parses and adds "COMn=PATH"; false (nothing added) when malformed.
    bool AddOverride(std::string_view text);

    // Saves the user's device for COMn in the settings store, for this and later runs (an
    // empty path gives COMn its default again); it replaces a command-line override of COMn.
    // Without a store only the override goes.
    void SaveUserMapping(int comNumber, const std::string& devicePath);

    // The device path for "COMn"; empty when the name is not a COM name or nothing maps it.
    std::string DevicePath(std::string_view portName) const;

private:
    SettingsStore* store_;
    std::map<int, std::string> overrides_;
};

}  // namespace tessaron
