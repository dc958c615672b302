#include "platform/wayland/wayland_connection.h"

#include <poll.h>
#include <wayland-client.h>

#include <QCoreApplication>
#include <QSocketNotifier>
#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace tessaron {

namespace {
constexpr int FlushWaitMs = 1000;
const wl_registry_listener RegistryListener = {&WaylandConnection::OnGlobal,
                                               &WaylandConnection::OnGlobalRemove};
}  // namespace

std::unique_ptr<WaylandConnection> WaylandConnection::Open(std::string& error) {
    const char* name = std::getenv("WAYLAND_DISPLAY");
    if (!name || !*name) {
        error = "no Wayland display: WAYLAND_DISPLAY is not set";
        return nullptr;
    }
    // A relative name is looked up in the runtime folder; without one the library would only
    // complain on stderr.
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (name[0] != '/' && (!runtime || !*runtime)) {
        error = std::string("cannot connect to the Wayland display ") + name + ": XDG_RUNTIME_DIR is not set";
        return nullptr;
    }
    wl_display* display = wl_display_connect(nullptr);
    if (!display) {
        error = std::string("cannot connect to the Wayland display ") + name + ": " + std::strerror(errno);
        return nullptr;
    }
    std::unique_ptr<WaylandConnection> connection(new WaylandConnection(display));
    connection->registry_ = wl_display_get_registry(display);
    wl_registry_add_listener(connection->registry_, &RegistryListener, connection.get());
    if (wl_display_roundtrip(display) < 0) {
        error = std::string("the Wayland display ") + name + " closed the connection";
        return nullptr;
    }
    if (QCoreApplication::instance()) {
        connection->notifier_ =
            std::make_unique<QSocketNotifier>(wl_display_get_fd(display), QSocketNotifier::Read);
        QObject::connect(connection->notifier_.get(), &QSocketNotifier::activated,
                         [c = connection.get()] { c->DispatchPending(); });
    }
    return connection;
}

WaylandConnection::WaylandConnection(wl_display* display) : display_(display) {}

WaylandConnection::~WaylandConnection() {
    notifier_.reset();
    if (seat_) wl_proxy_destroy(reinterpret_cast<wl_proxy*>(seat_));
    if (registry_) wl_registry_destroy(registry_);
    wl_display_flush(display_);
    wl_display_disconnect(display_);
}

void WaylandConnection::OnGlobal(void* data, wl_registry* registry, uint32_t name, const char* interface,
                                 uint32_t version) {
    auto* self = static_cast<WaylandConnection*>(data);
    self->globals_.push_back(Global{name, interface, version});
    if (!self->seat_ && std::strcmp(interface, wl_seat_interface.name) == 0)
        self->seat_ = static_cast<wl_seat*>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
}

void WaylandConnection::OnGlobalRemove(void* data, wl_registry*, uint32_t name) {
    auto* self = static_cast<WaylandConnection*>(data);
    std::erase_if(self->globals_, [name](const Global& g) { return g.Name == name; });
}

bool WaylandConnection::Offers(const std::string& interface) const {
    for (const Global& g : globals_)
        if (g.Interface == interface) return true;
    return false;
}

void* WaylandConnection::Bind(const wl_interface* interface, uint32_t version) {
    for (const Global& g : globals_)
        if (g.Interface == interface->name)
            return wl_registry_bind(registry_, g.Name, interface, std::min(version, g.Version));
    return nullptr;
}

void WaylandConnection::DispatchPending() {
    if (Broken()) return;
    while (wl_display_prepare_read(display_) != 0)
        if (wl_display_dispatch_pending(display_) < 0) return;
    wl_display_flush(display_);
    pollfd readable{wl_display_get_fd(display_), POLLIN, 0};
    if (::poll(&readable, 1, 0) > 0)
        wl_display_read_events(display_);
    else
        wl_display_cancel_read(display_);
    wl_display_dispatch_pending(display_);
}

bool WaylandConnection::Roundtrip() {
    if (Broken()) return false;
    return wl_display_roundtrip(display_) >= 0;
}

bool WaylandConnection::Flush() {
    for (int waited = 0; wl_display_flush(display_) < 0;) {
        if (errno != EAGAIN || waited >= FlushWaitMs) return false;
        pollfd writable{wl_display_get_fd(display_), POLLOUT, 0};
        ::poll(&writable, 1, 100);
        waited += 100;
    }
    return !Broken();
}

bool WaylandConnection::Broken() const { return wl_display_get_error(display_) != 0; }

}  // namespace tessaron
