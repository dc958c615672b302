#include "runtime/application.h"

namespace tessaron {

Application::Application(const PlatformPorts& ports, SerialDevice& device)
    : ports_(ports),
      portMap_(&ports.Settings),
      serial_(device, ports.Prompts, ports.Time, config_, portMap_) {}

bool Application::ReconnectOnDeviceLoss() {
    if (noReconnect_) return false;
    const std::string value =
        ports_.Settings.GetSetting(PortsSettingsApplication, PortsSettingsSection, ReconnectSettingKey, "1");
    return value != "0" && value != "false" && value != "off";
}

}  // namespace tessaron
