// The keystroke transfer a session holds for its whole life. The transfer that really types
// is opened for an activation in Send Keystrokes mode and may come later than the session (a
// reload into that mode); until then a record is shown and its slots are emptied, as when
// nothing types at all.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "config/configuration.h"
#include "transfer/delivery_ports.h"

namespace tessaron {

class KeystrokeRelay : public KeystrokeTransfer {
public:
    // Opens the transfer that types; null with `reason` set when keystrokes cannot be typed.
    using Opener = std::function<std::shared_ptr<KeystrokeTransfer>(std::string& reason)>;

    // Without an opener nothing is ever typed. `cannotOpen` hears why a reload into Send
    // Keystrokes mode types nothing.
    KeystrokeRelay(const Configuration& config, Opener open = {},
                   std::function<void(const std::string& reason)> cannotOpen = {})
        : config_(config), open_(std::move(open)), cannotOpen_(std::move(cannotOpen)) {}

    // In Send Keystrokes mode: opens the transfer unless it is open. The reason when it
    // cannot be opened; empty otherwise (also in the other modes).
    std::string Open();

    void TransferRecord(FieldTable& fields) override;
    // At every activation: opens the transfer first when it is needed and missing.
    void Activate() override;
    // Handed to the transfer that types, now and whenever it is opened.
    void SetTrouble(DeliveryTrouble* trouble) override;
    // The same for where its notices go.
    void SetNotice(Notice notice) override;

private:
    const Configuration& config_;
    Opener open_;
    std::function<void(const std::string&)> cannotOpen_;
    std::shared_ptr<KeystrokeTransfer> target_;
    DeliveryTrouble* trouble_ = nullptr;
    Notice notice_;
};

}  // namespace tessaron
