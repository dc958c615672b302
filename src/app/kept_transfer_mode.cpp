#include "app/kept_transfer_mode.h"

#include "config/modes.h"

namespace tessaron {

namespace {

std::string ModeName(int16_t stored) {
    switch (StoredAs<TransferMode>(stored)) {
        case TransferMode::SendKeystrokes:
            return "Send Keystrokes";
        case TransferMode::DdeServer:
            return "DDE Server";
        case TransferMode::LogToDisk:
            return "Log To Disk";
    }
    return std::to_string(stored);
}

}  // namespace

void KeepPreparedTransferMode::ConfigurationRead(RuntimeSession& session) {
    Configuration& config = session.App().Config();
    if (StoredAs<TransferMode>(config.TransferMode) == StoredAs<TransferMode>(prepared_)) return;
    const std::string wanted = ModeName(config.TransferMode);
    config.TransferMode = prepared_;
    if (tell_)
        tell_(config.ConfigFileName + " now sets TransferMode to " + wanted + "; this run stays in " +
              ModeName(prepared_) + ": restart tessaron to change the transfer mode");
}

}  // namespace tessaron
