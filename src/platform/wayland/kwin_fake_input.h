// KWin's fake input (org_kde_kwin_fake_input) as the key sink on KDE Plasma. KWin offers it
// only to programs whose desktop entry asks for it (X-KDE-Wayland-Interfaces, which ours
// does) and types on its own keymap, the user's layout: that keymap is read from the seat's
// keyboard, so that keys are looked up where KWin will read them.
#pragma once

#include <memory>
#include <string>

#include "platform/wayland/key_sink.h"

struct org_kde_kwin_fake_input;
struct wl_keyboard;
struct xkb_context;
struct xkb_keymap;

namespace tessaron {

class WaylandConnection;

class KwinFakeInput : public KeySink {
public:
    // nullptr with `error` set when KWin does not offer fake input to this program or its
    // keymap cannot be read.
    static std::unique_ptr<KwinFakeInput> Create(WaylandConnection& connection, std::string& error);
    ~KwinFakeInput() override;
    KwinFakeInput(const KwinFakeInput&) = delete;
    KwinFakeInput& operator=(const KwinFakeInput&) = delete;

    // The layout's keymap as KWin sent it last.
    xkb_keymap* Keymap() const { return keymap_; }

    void Key(uint32_t evdevCode, bool down) override;
    bool Flush() override;

    // The seat keyboard's keymap event.
    void TakeKeymap(uint32_t format, int fd, uint32_t size);

private:
    explicit KwinFakeInput(WaylandConnection& connection);
    WaylandConnection& connection_;
    org_kde_kwin_fake_input* input_ = nullptr;
    wl_keyboard* keyboard_ = nullptr;
    xkb_context* context_ = nullptr;
    xkb_keymap* keymap_ = nullptr;
};

}  // namespace tessaron
