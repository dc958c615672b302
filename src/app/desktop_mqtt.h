// The desktop program's MQTT publisher: one per runtime window, living as long as it, with
// commands through the window's command language and problems shown in its status line.
#pragma once

#include <string>

#include "runtime/application.h"

namespace tessaron {

class RuntimeWindow;

// Does nothing when neither urlOverride nor the settings name a broker.
void AttachMqttPublisher(Application& app, RuntimeWindow& window, const std::string& urlOverride);

}  // namespace tessaron
