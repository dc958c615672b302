#include "runtime/application.h"

#include <algorithm>
#include <cctype>

namespace tessaron {

Application::Application(const PlatformPorts& ports, SerialDevice& device)
    : ports_(ports),
      prompts_(ports.Prompts),
      portMap_(&ports.Settings),
      serial_(device, prompts_, ports.Time, config_, portMap_) {}

bool Application::ReconnectOnDeviceLoss() {
    if (noReconnect_) return false;
    std::string value =
        ports_.Settings.GetSetting(PortsSettingsApplication, PortsSettingsSection, ReconnectSettingKey, "1");
    std::transform(value.begin(), value.end(), value.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    return value != "0" && value != "false" && value != "no" && value != "off";
}

size_t Application::OutputQueueLimit() {
    const std::string value =
        ports_.Settings.GetSetting(PortsSettingsApplication, PortsSettingsSection, OutputQueueLimitKey, "");
    if (value.empty() || value.size() > 18 ||
        !std::all_of(value.begin(), value.end(), [](unsigned char c) { return std::isdigit(c); }))
        return SerialDriver::DefaultOutputLimit;
    return std::clamp<size_t>(std::stoull(value), SerialDriver::MinOutputLimit, SerialDriver::MaxOutputLimit);
}

}  // namespace tessaron
