#include "platform/x11/x11_hot_keys.h"

// Qt before Xlib, whose macros (Bool, Status, None) clash with Qt's names.
#include <QSocketNotifier>
#include <QTimer>
// clang-format off
#include <X11/Xlib.h>
#include <X11/XKBlib.h>
#include <X11/keysym.h>
// clang-format on

#include "platform/x11/vk_keysyms.h"
#include "platform/x11/x11_connection.h"

namespace tessaron {

unsigned X11ModifierState(uint32_t modifiers, unsigned altMask) {
    unsigned state = 0;
    if (modifiers & HotKeyModShift) state |= ShiftMask;
    if (modifiers & HotKeyModControl) state |= ControlMask;
    if (modifiers & HotKeyModAlt) state |= altMask;
    return state;
}

std::unique_ptr<X11HotKeyRegistrar> X11HotKeyRegistrar::Open(std::string& error) {
    std::unique_ptr<X11Connection> connection = X11Connection::Open(error);
    if (!connection) return nullptr;
    return std::unique_ptr<X11HotKeyRegistrar>(new X11HotKeyRegistrar(std::move(connection)));
}

X11HotKeyRegistrar::X11HotKeyRegistrar(std::unique_ptr<X11Connection> connection)
    : x_(std::move(connection)) {
    altMask_ = ModifierMaskOf(XK_Alt_L, Mod1Mask);
    numLockMask_ = ModifierMaskOf(XK_Num_Lock, Mod2Mask);
    notifier_ = std::make_unique<QSocketNotifier>(ConnectionNumber(x_->Dpy()), QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, notifier_.get(),
                     [this] { ProcessPending(); });
}

X11HotKeyRegistrar::~X11HotKeyRegistrar() {
    notifier_.reset();
    for (const auto& [id, grab] : grabs_) Ungrab(grab, numLockMask_);
    grabs_.clear();
    XSync(x_->Dpy(), False);
}

// The modifier (Mod1..Mod5, ...) that the key of `keysym` sets in the current modifier map.
unsigned X11HotKeyRegistrar::ModifierMaskOf(unsigned long keysym, unsigned fallback) const {
    const KeyCode keycode = XKeysymToKeycode(x_->Dpy(), keysym);
    if (keycode == 0) return fallback;
    XModifierKeymap* map = XGetModifierMapping(x_->Dpy());
    if (!map) return fallback;
    unsigned mask = 0;
    for (int modifier = 0; modifier < 8 && mask == 0; ++modifier)
        for (int k = 0; k < map->max_keypermod; ++k)
            if (map->modifiermap[modifier * map->max_keypermod + k] == keycode) {
                mask = 1u << modifier;
                break;
            }
    XFreeModifiermap(map);
    return mask ? mask : fallback;
}

// The key that makes `keysym` in the XKB keymap, preferring one where it is the plain
// (first level) symbol of the first group.
int X11HotKeyRegistrar::KeycodeForKeysym(unsigned long keysym) const {
    int minKeycode = 8, maxKeycode = 255;
    XDisplayKeycodes(x_->Dpy(), &minKeycode, &maxKeycode);
    for (unsigned level = 0; level < 2; ++level)
        for (int keycode = minKeycode; keycode <= maxKeycode; ++keycode)
            if (XkbKeycodeToKeysym(x_->Dpy(), static_cast<KeyCode>(keycode), 0, level) == keysym)
                return keycode;
    return XKeysymToKeycode(x_->Dpy(), keysym);
}

bool X11HotKeyRegistrar::Register(int id, uint32_t modifiers, int virtualKey) {
    Unregister(id);
    const unsigned long keysym = KeysymForVirtualKey(virtualKey);
    if (keysym == 0) return false;
    const int keycode = KeycodeForKeysym(keysym);
    if (keycode == 0) return false;
    // The keymap may have changed since the registrar opened.
    altMask_ = ModifierMaskOf(XK_Alt_L, Mod1Mask);
    numLockMask_ = ModifierMaskOf(XK_Num_Lock, Mod2Mask);
    const Grab grab{keycode, X11ModifierState(modifiers, altMask_)};
    // Like the system it stands for, a combination is held once: the second id is refused.
    for (const auto& [other, held] : grabs_)
        if (held.Keycode == grab.Keycode && held.State == grab.State) return false;

    Display* display = x_->Dpy();
    const unsigned locks[] = {0, LockMask, numLockMask_, LockMask | numLockMask_};
    for (const unsigned lock : locks) {
        x_->ClearErrors();
        XGrabKey(display, keycode, grab.State | lock, x_->Root(), False, GrabModeAsync, GrabModeAsync);
        if (!x_->Sync()) {  // BadAccess: another client has this combination
            Ungrab(grab, numLockMask_);
            x_->Sync();
            ProcessLater();
            return false;
        }
    }
    grabs_[id] = grab;
    ProcessLater();
    return true;
}

void X11HotKeyRegistrar::Ungrab(const Grab& grab, unsigned numLock) {
    for (const unsigned lock : {0u, static_cast<unsigned>(LockMask), numLock, LockMask | numLock})
        XUngrabKey(x_->Dpy(), grab.Keycode, grab.State | lock, x_->Root());
}

void X11HotKeyRegistrar::Unregister(int id) {
    const auto it = grabs_.find(id);
    if (it == grabs_.end()) return;
    Ungrab(it->second, numLockMask_);
    grabs_.erase(it);
    XSync(x_->Dpy(), False);
    ProcessLater();
}

void X11HotKeyRegistrar::SetCallback(Callback callback) { callback_ = std::move(callback); }

// The round trips of a registration may have read events into Xlib's queue, which the socket
// notifier never hears of.
void X11HotKeyRegistrar::ProcessLater() {
    QTimer::singleShot(0, notifier_.get(), [this] { ProcessPending(); });
}

void X11HotKeyRegistrar::ProcessPending() {
    Display* display = x_->Dpy();
    while (XPending(display) > 0) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type != KeyPress) continue;
        const unsigned state = event.xkey.state & (ShiftMask | ControlMask | altMask_);
        const int keycode = static_cast<int>(event.xkey.keycode);
        int fired = -1;
        for (const auto& [id, grab] : grabs_)
            if (grab.Keycode == keycode && grab.State == state) fired = id;
        if (fired >= 0 && callback_) callback_(fired);
    }
}

}  // namespace tessaron
