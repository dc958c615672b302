#include "platform/wayland/kwin_fake_input.h"

#include <sys/mman.h>
#include <unistd.h>
#include <wayland-client.h>
#include <xkbcommon/xkbcommon.h>

#include "fake-input-client.h"
#include "platform/wayland/wayland_connection.h"

namespace tessaron {

namespace {

void OnKeymap(void* data, wl_keyboard*, uint32_t format, int fd, uint32_t size) {
    static_cast<KwinFakeInput*>(data)->TakeKeymap(format, fd, size);
}
void OnEnter(void*, wl_keyboard*, uint32_t, wl_surface*, wl_array*) {}
void OnLeave(void*, wl_keyboard*, uint32_t, wl_surface*) {}
void OnKey(void*, wl_keyboard*, uint32_t, uint32_t, uint32_t, uint32_t) {}
void OnModifiers(void*, wl_keyboard*, uint32_t, uint32_t, uint32_t, uint32_t, uint32_t) {}
void OnRepeatInfo(void*, wl_keyboard*, int32_t, int32_t) {}
const wl_keyboard_listener KeyboardListener = {OnKeymap, OnEnter, OnLeave, OnKey, OnModifiers, OnRepeatInfo};

}  // namespace

KwinFakeInput::KwinFakeInput(WaylandConnection& connection) : connection_(connection) {}

std::unique_ptr<KwinFakeInput> KwinFakeInput::Create(WaylandConnection& connection, std::string& error) {
    auto* input =
        static_cast<org_kde_kwin_fake_input*>(connection.Bind(&org_kde_kwin_fake_input_interface, 4));
    if (!input) {
        error =
            "KWin does not let this program type (org_kde_kwin_fake_input is offered only to programs whose "
            "desktop entry asks for it: install Tessaron's package, whose entry does)";
        return nullptr;
    }
    if (wl_proxy_get_version(reinterpret_cast<wl_proxy*>(input)) < 4) {
        error = "this KWin's fake input cannot type keys (it is older than version 4)";
        org_kde_kwin_fake_input_destroy(input);
        return nullptr;
    }
    std::unique_ptr<KwinFakeInput> fake(new KwinFakeInput(connection));
    fake->input_ = input;
    org_kde_kwin_fake_input_authenticate(
        input, "Tessaron", "types the readings of an instrument into the window chosen for them");
    fake->context_ = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
    if (connection.Seat()) {
        fake->keyboard_ = wl_seat_get_keyboard(connection.Seat());
        wl_keyboard_add_listener(fake->keyboard_, &KeyboardListener, fake.get());
    }
    connection.Roundtrip();
    connection.Roundtrip();
    if (!fake->keymap_) {
        error = "KWin did not tell its keymap";
        return nullptr;
    }
    return fake;
}

KwinFakeInput::~KwinFakeInput() {
    if (keyboard_) wl_keyboard_destroy(keyboard_);
    if (input_) org_kde_kwin_fake_input_destroy(input_);
    connection_.Flush();
    if (keymap_) xkb_keymap_unref(keymap_);
    if (context_) xkb_context_unref(context_);
}

void KwinFakeInput::TakeKeymap(uint32_t format, int fd, uint32_t size) {
    if (format == WL_KEYBOARD_KEYMAP_FORMAT_XKB_V1 && context_) {
        void* text = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
        if (text != MAP_FAILED) {
            xkb_keymap* keymap =
                xkb_keymap_new_from_buffer(context_, static_cast<const char*>(text), size - 1,
                                           XKB_KEYMAP_FORMAT_TEXT_V1, XKB_KEYMAP_COMPILE_NO_FLAGS);
            ::munmap(text, size);
            // The first keymap is kept: the injector indexes it once.
            if (keymap && !keymap_)
                keymap_ = keymap;
            else if (keymap)
                xkb_keymap_unref(keymap);
        }
    }
    ::close(fd);
}

void KwinFakeInput::Key(uint32_t evdevCode, bool down) {
    org_kde_kwin_fake_input_keyboard_key(
        input_, evdevCode, down ? WL_KEYBOARD_KEY_STATE_PRESSED : WL_KEYBOARD_KEY_STATE_RELEASED);
}

bool KwinFakeInput::Flush() { return connection_.Flush(); }

}  // namespace tessaron
