#include "platform/wayland/wayland_session.h"

#include "platform/wayland/wayland_connection.h"

namespace tessaron {

WaylandOffer ProbeWaylandSession() {
    WaylandOffer offer;
    std::unique_ptr<WaylandConnection> connection = WaylandConnection::Open(offer.Problem);
    if (!connection) return offer;
    offer.Reachable = true;
    offer.ToplevelList = connection->Offers("zwlr_foreign_toplevel_manager_v1");
    offer.VirtualKeyboard = connection->Offers("zwp_virtual_keyboard_manager_v1");
    offer.KwinFakeInput = connection->Offers("org_kde_kwin_fake_input");
    for (const WaylandConnection::Global& g : connection->Globals())
        if (g.Interface.rfind("org_kde_kwin_", 0) == 0 || g.Interface.rfind("org_kde_plasma_", 0) == 0)
            offer.Kwin = true;
    return offer;
}

bool CanConnectToWaylandDisplay() {
    std::string error;
    return WaylandConnection::Open(error) != nullptr;
}

}  // namespace tessaron
