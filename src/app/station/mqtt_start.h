// Starting the broker's publisher for a run, the same for the desktop program and headless:
// the broker the settings name (or --mqtt), its lines told through `report` on the main
// thread, and a broker that cannot work told once.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/mqtt/mqtt_publisher.h"
#include "runtime/application.h"

namespace tessaron {

struct StartedMqtt {
    std::unique_ptr<MqttPublisher> Publisher;  // null: no broker set, or it cannot work
    bool AcceptCommands = false;               // the settings let the broker send commands
};

// `topic` is the data-exchange topic the default client id and topic root are made of.
StartedMqtt StartMqtt(Application& app, const std::string& urlOverride, const std::string& topic,
                      const std::function<void(const std::string& line)>& report);

}  // namespace tessaron
