// One connection of our own to the Wayland compositor named by WAYLAND_DISPLAY, with the
// globals the compositor offers. Events are read as they arrive (a socket notifier on the
// thread that opened it, once a QCoreApplication runs), so the compositor's buffer towards
// us never fills while nobody asks; asking reads what has arrived first.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct wl_display;
struct wl_registry;
struct wl_seat;
struct wl_interface;
class QSocketNotifier;

namespace tessaron {

class WaylandConnection {
public:
    struct Global {
        uint32_t Name = 0;
        std::string Interface;
        uint32_t Version = 0;
    };

    // nullptr with `error` set when WAYLAND_DISPLAY is not set or cannot be reached.
    static std::unique_ptr<WaylandConnection> Open(std::string& error);
    ~WaylandConnection();
    WaylandConnection(const WaylandConnection&) = delete;
    WaylandConnection& operator=(const WaylandConnection&) = delete;

    wl_display* Display() const { return display_; }
    // The first seat the compositor offers; nullptr when it offers none.
    wl_seat* Seat() const { return seat_; }
    const std::vector<Global>& Globals() const { return globals_; }
    bool Offers(const std::string& interface) const;
    // Binds the first global of `interface` at the lower of `version` and what is offered;
    // nullptr when it is not offered.
    void* Bind(const wl_interface* interface, uint32_t version);

    // Handles every event that has arrived, without waiting for more.
    void DispatchPending();
    // Every event the compositor sent before this call has been handled. False when the
    // connection is broken.
    bool Roundtrip();
    // Sends the requests written so far. When the socket is full, waits for the compositor
    // to read (one second at most); false when it does not or the connection is broken.
    bool Flush();
    // The compositor closed the connection or reported a protocol error.
    bool Broken() const;

    // The registry's listener.
    static void OnGlobal(void* data, wl_registry* registry, uint32_t name, const char* interface,
                         uint32_t version);
    static void OnGlobalRemove(void* data, wl_registry* registry, uint32_t name);

private:
    explicit WaylandConnection(wl_display* display);

    wl_display* display_;
    wl_registry* registry_ = nullptr;
    wl_seat* seat_ = nullptr;
    std::vector<Global> globals_;
    std::unique_ptr<QSocketNotifier> notifier_;
};

}  // namespace tessaron
