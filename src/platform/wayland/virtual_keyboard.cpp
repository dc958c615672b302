#include "platform/wayland/virtual_keyboard.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>
#include <wayland-client.h>
#include <xkbcommon/xkbcommon.h>

#include <chrono>
#include <cstdlib>
#include <cstring>

#include "platform/wayland/own_keymap.h"
#include "platform/wayland/wayland_connection.h"
#include "virtual-keyboard-unstable-v1-client.h"

namespace tessaron {

namespace {

uint32_t NowMs() {
    using namespace std::chrono;
    return static_cast<uint32_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

// The keymap text in a sealed memory file, as the protocol hands keymaps over; -1 on failure.
int KeymapFile(const std::string& text) {
    const int fd = ::memfd_create("tessaron-keymap", MFD_CLOEXEC | MFD_ALLOW_SEALING);
    if (fd < 0) return -1;
    const size_t size = text.size() + 1;  // with its NUL, as wl_keyboard keymaps come
    if (::write(fd, text.c_str(), size) != static_cast<ssize_t>(size)) {
        ::close(fd);
        return -1;
    }
    ::fcntl(fd, F_ADD_SEALS, F_SEAL_SHRINK | F_SEAL_GROW | F_SEAL_WRITE | F_SEAL_SEAL);
    return fd;
}

}  // namespace

VirtualKeyboard::VirtualKeyboard(WaylandConnection& connection) : connection_(connection) {}

std::unique_ptr<VirtualKeyboard> VirtualKeyboard::Create(WaylandConnection& connection, std::string& error) {
    if (!connection.Seat()) {
        error = "the compositor offers no seat (keyboard)";
        return nullptr;
    }
    auto* manager = static_cast<zwp_virtual_keyboard_manager_v1*>(
        connection.Bind(&zwp_virtual_keyboard_manager_v1_interface, 1));
    if (!manager) {
        error = "the compositor offers no virtual keyboards (zwp_virtual_keyboard_manager_v1)";
        return nullptr;
    }
    std::unique_ptr<VirtualKeyboard> keyboard(new VirtualKeyboard(connection));
    keyboard->context_ = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
    if (keyboard->context_) keyboard->keymap_ = CompileOwnKeymap(keyboard->context_);
    if (!keyboard->keymap_) {
        error = "cannot build the virtual keyboard's keymap (is xkb-data installed?)";
        zwp_virtual_keyboard_manager_v1_destroy(manager);
        return nullptr;
    }
    // Uploaded whole, so that the compositor needs none of our xkb files.
    char* text = xkb_keymap_get_as_string(keyboard->keymap_, XKB_KEYMAP_FORMAT_TEXT_V1);
    const std::string keymapText = text ? text : "";
    std::free(text);
    const int fd = KeymapFile(keymapText);
    if (fd < 0) {
        error = std::string("cannot hand the keymap over: ") + std::strerror(errno);
        zwp_virtual_keyboard_manager_v1_destroy(manager);
        return nullptr;
    }
    keyboard->keyboard_ = zwp_virtual_keyboard_manager_v1_create_virtual_keyboard(manager, connection.Seat());
    zwp_virtual_keyboard_v1_keymap(keyboard->keyboard_, WL_KEYBOARD_KEYMAP_FORMAT_XKB_V1, fd,
                                   static_cast<uint32_t>(keymapText.size() + 1));
    ::close(fd);
    zwp_virtual_keyboard_manager_v1_destroy(manager);
    if (!connection.Roundtrip()) {
        error = "the compositor refused a virtual keyboard";
        return nullptr;
    }
    return keyboard;
}

VirtualKeyboard::~VirtualKeyboard() {
    if (keyboard_) zwp_virtual_keyboard_v1_destroy(keyboard_);
    connection_.Flush();
    if (keymap_) xkb_keymap_unref(keymap_);
    if (context_) xkb_context_unref(context_);
}

void VirtualKeyboard::Key(uint32_t evdevCode, bool down) {
    zwp_virtual_keyboard_v1_key(keyboard_, NowMs(), evdevCode,
                                down ? WL_KEYBOARD_KEY_STATE_PRESSED : WL_KEYBOARD_KEY_STATE_RELEASED);
}

void VirtualKeyboard::Modifiers(uint32_t depressed, uint32_t latched, uint32_t locked, uint32_t group) {
    zwp_virtual_keyboard_v1_modifiers(keyboard_, depressed, latched, locked, group);
}

bool VirtualKeyboard::Flush() { return connection_.Flush(); }

}  // namespace tessaron
