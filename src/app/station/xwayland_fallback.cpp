#include "app/station/xwayland_fallback.h"

#include "transfer/dde/execute_string.h"
#include "transfer/keystrokes/target_window.h"

namespace tessaron {

XWaylandFallbackTransfer::XWaylandFallbackTransfer(const Configuration& config,
                                                   std::shared_ptr<KeystrokeTransfer> wayland,
                                                   WindowSystem& waylandWindows,
                                                   std::shared_ptr<KeystrokeTransfer> x11,
                                                   WindowSystem& x11Windows)
    : config_(config),
      wayland_(std::move(wayland)),
      x11_(std::move(x11)),
      waylandWindows_(waylandWindows),
      x11Windows_(x11Windows) {}

void XWaylandFallbackTransfer::Activate() {
    wayland_->Activate();
    x11_->Activate();
}

bool XWaylandFallbackTransfer::Lists(WindowSystem& windows) const {
    const std::string title = TrimmedUpperText(config_.KeyAppTitle);
    if (title.empty()) return false;
    for (const WindowId window : windows.TopLevelWindows())
        if (UpperText(windows.WindowTitle(window)).find(title) != std::string::npos) return true;
    return false;
}

void XWaylandFallbackTransfer::TransferRecord(FieldTable& fields) {
    if (config_.KeyAppSpecified && !Lists(waylandWindows_) && Lists(x11Windows_))
        x11_->TransferRecord(fields);
    else
        wayland_->TransferRecord(fields);
}

}  // namespace tessaron
