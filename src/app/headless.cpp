#include "app/commands.h"
#include "app/headless_runner.h"

namespace tessaron {

int HeadlessCommand(const CommandLine& line) {
    HeadlessOptions options;
    options.ConfigFile = line.Operands.at(0);
    options.PortOverrides = line.PortOverrides;
    options.MqttUrl = line.MqttUrl;
    options.DatabaseUrl = line.DatabaseUrl;
    options.ExitOnLogError = line.ExitOnLogError;
    options.NoReconnect = line.NoReconnect;
    return RunHeadless(options);
}

}  // namespace tessaron
