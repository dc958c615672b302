// Send Keystrokes on a Wayland desktop that has XWayland: a target the compositor does not
// list (an X11 program, where the compositor's window list leaves XWayland's windows out) is
// typed into through the X display instead; every other record goes through Wayland.
#pragma once

#include <memory>

#include "config/configuration.h"
#include "transfer/delivery_ports.h"
#include "transfer/keystrokes/window_system.h"

namespace tessaron {

class XWaylandFallbackTransfer : public KeystrokeTransfer {
public:
    // `waylandWindows` and `x11Windows` are those of the two transfers, which this one keeps.
    XWaylandFallbackTransfer(const Configuration& config, std::shared_ptr<KeystrokeTransfer> wayland,
                             WindowSystem& waylandWindows, std::shared_ptr<KeystrokeTransfer> x11,
                             WindowSystem& x11Windows);

    void Activate() override;
    void TransferRecord(FieldTable& fields) override;

private:
    // A window whose title holds the target's title, by the rules of the target search.
    bool Lists(WindowSystem& windows) const;

    const Configuration& config_;
    std::shared_ptr<KeystrokeTransfer> wayland_, x11_;
    WindowSystem& waylandWindows_;
    WindowSystem& x11Windows_;
};

}  // namespace tessaron
