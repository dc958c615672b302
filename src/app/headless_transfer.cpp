#include "app/headless_transfer.h"

#include "app/desktop/keystroke_backend.h"
#include "app/headless_data_exchange.h"
#include "config/modes.h"
#include "platform/headless/stderr_log.h"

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

std::string PrepareHeadlessTransfer(Application& app, HeadlessTransfer& transfer) {
    (void)transfer;
    switch (StoredAs<TransferMode>(app.Config().TransferMode)) {
        case TransferMode::SendKeystrokes: {
            // Typed into windows of the desktop the run chose (X11 or Wayland); refused without one.
            std::string error;
            std::shared_ptr<KeystrokeTransfer> keys =
                OpenKeystrokeTransfer(app.Config(), app.Time(), app.Pump(), &app.Prompts(), nullptr, error);
            if (!keys) return error;
            transfer.Ports.Keys = keys.get();
            transfer.Owned.push_back(keys);
            return {};
        }
        case TransferMode::DdeServer: {
            // Items, commands and the execute client on the session bus; without a bus the
            // records are still read and counted.
            HeadlessDataExchange dde = MakeHeadlessDataExchange(
                app, [](const std::string& notice) { HeadlessMessage(LogPriority::Warning, notice); });
            transfer.BusName = dde.BusName;
            transfer.Ports.Dde = dde.ExecuteClient;
            transfer.Participants.push_back(dde.Participant);
            transfer.Owned.push_back(dde.Owner);
            transfer.Observers.push_back(dde.Observer);
            transfer.Execute = dde.Execute;
            return {};
        }
        default:
            return {};  // Log To Disk: the session appends to LogFileName itself
    }
}

}  // namespace tessaron
