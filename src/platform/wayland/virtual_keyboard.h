// A zwp_virtual_keyboard_v1 of the seat with our own keymap (own_keymap.h): the key sink on
// wlroots compositors. The keymap is uploaded at creation and the compositor has taken it
// (a round trip) before the first key, which a freshly created keyboard would lose otherwise.
#pragma once

#include <memory>
#include <string>

#include "platform/wayland/key_sink.h"

struct xkb_context;
struct xkb_keymap;
struct zwp_virtual_keyboard_v1;

namespace tessaron {

class WaylandConnection;

class VirtualKeyboard : public KeySink {
public:
    // nullptr with `error` set when the compositor offers no virtual keyboards or the keymap
    // cannot be built.
    static std::unique_ptr<VirtualKeyboard> Create(WaylandConnection& connection, std::string& error);
    ~VirtualKeyboard() override;
    VirtualKeyboard(const VirtualKeyboard&) = delete;
    VirtualKeyboard& operator=(const VirtualKeyboard&) = delete;

    xkb_keymap* Keymap() const { return keymap_; }

    void Key(uint32_t evdevCode, bool down) override;
    void Modifiers(uint32_t depressed, uint32_t latched, uint32_t locked, uint32_t group) override;
    bool SendsModifiers() const override { return true; }
    bool Flush() override;

private:
    explicit VirtualKeyboard(WaylandConnection& connection);
    WaylandConnection& connection_;
    xkb_context* context_ = nullptr;
    xkb_keymap* keymap_ = nullptr;
    zwp_virtual_keyboard_v1* keyboard_ = nullptr;
};

}  // namespace tessaron
