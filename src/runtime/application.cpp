#include "runtime/application.h"

namespace tessaron {

Application::Application(const PlatformPorts& ports, SerialDevice& device)
    : ports_(ports),
      portMap_(&ports.Settings),
      serial_(device, ports.Prompts, ports.Time, config_, portMap_) {}

}  // namespace tessaron
