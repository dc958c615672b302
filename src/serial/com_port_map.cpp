#include "serial/com_port_map.h"

#include <charconv>

#include "ports/settings_store.h"

namespace tessaron {

std::string PortNameFor(int comPort) { return "COM" + std::to_string(comPort + 1); }

std::optional<int> ComNumber(std::string_view name) {
    if (name.size() < 4) return std::nullopt;
    auto upper = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; };
    if (upper(name[0]) != 'C' || upper(name[1]) != 'O' || upper(name[2]) != 'M') return std::nullopt;
    const std::string_view digits = name.substr(3);
    int number = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (error != std::errc() || end != digits.data() + digits.size() || number < 1) return std::nullopt;
    return number;
}

std::string DefaultDevicePath(int n) {
    if (n >= 1 && n <= 32) return "/dev/ttyS" + std::to_string(n - 1);
    if (n >= 33 && n <= 64) return "/dev/ttyUSB" + std::to_string(n - 33);
    if (n >= 65 && n <= 96) return "/dev/ttyACM" + std::to_string(n - 65);
    return {};
}

std::optional<std::pair<int, std::string>> ParsePortOverride(std::string_view text) {
    const size_t equals = text.find('=');
    if (equals == std::string_view::npos) return std::nullopt;
    const auto number = ComNumber(text.substr(0, equals));
    const std::string_view path = text.substr(equals + 1);
    if (!number || *number > MaxComNumber || path.empty()) return std::nullopt;
    return std::make_pair(*number, std::string(path));
}

std::string PortOverrideProblem(std::string_view text) {
    if (ParsePortOverride(text)) return {};
    const std::string shown = "--port " + std::string(text) + ": ";
    const size_t equals = text.find('=');
    const std::string_view name = text.substr(0, equals);
    auto upper = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; };
    // "COM" and digits, whatever their value (COM0, COM999, COM65536 and beyond).
    const bool comDigits = name.size() > 3 && upper(name[0]) == 'C' && upper(name[1]) == 'O' &&
                           upper(name[2]) == 'M' &&
                           name.substr(3).find_first_not_of("0123456789") == std::string_view::npos;
    if (equals != std::string_view::npos && comDigits && equals + 1 < text.size())
        return shown + std::string(name) + " is not a port name (COM1 to COM" + std::to_string(MaxComNumber) +
               ")";
    return shown + "expected COMn=PATH (for example COM1=/dev/ttyUSB0)";
}

void ComPortMap::SetOverride(int comNumber, std::string devicePath) {
    overrides_[comNumber] = std::move(devicePath);
}

bool ComPortMap::AddOverride(std::string_view text) {
    auto parsed = ParsePortOverride(text);
    if (!parsed) return false;
    SetOverride(parsed->first, std::move(parsed->second));
    return true;
}

void ComPortMap::SaveUserMapping(int comNumber, const std::string& devicePath) {
    // The user's choice is newer than the command line's for this run.
    overrides_.erase(comNumber);
    if (store_)
        store_->SaveSetting(PortsSettingsApplication, PortsSettingsSection, "COM" + std::to_string(comNumber),
                            devicePath);
}

std::string ComPortMap::DevicePath(std::string_view portName) const {
    const auto number = ComNumber(portName);
    if (!number) return {};
    if (auto it = overrides_.find(*number); it != overrides_.end()) return it->second;
    if (store_) {
        std::string mapped = store_->GetSetting(PortsSettingsApplication, PortsSettingsSection,
                                                "COM" + std::to_string(*number), "");
        if (!mapped.empty()) return mapped;
    }
    return DefaultDevicePath(*number);
}

}  // namespace tessaron
