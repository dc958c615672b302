#include "platform/x11/x11_keyboard.h"

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <algorithm>

#include "platform/x11/vk_keysyms.h"

namespace tessaron {

namespace {

constexpr int ShiftColumn = 1;
// Columns of the core keymap: group 1 levels 1 and 2, group 2 levels 1 and 2, then group 1
// levels 3 and 4 (reached with AltGr).
constexpr int SearchColumns[] = {0, 1, 4, 5};

}  // namespace

X11KeyboardInjector::X11KeyboardInjector(X11Connection& connection) : x_(connection) {}

X11KeyboardInjector::~X11KeyboardInjector() {
    for (const int keycode : std::vector<int>(held_)) Press(keycode, false);
    for (const SpareUse& spare : spareUsed_) {
        std::vector<KeySym> empty(static_cast<size_t>(std::max(perKeycode_, 1)), NoSymbol);
        XChangeKeyboardMapping(x_.Dpy(), spare.Keycode, std::max(perKeycode_, 1), empty.data(), 1);
    }
    XSync(x_.Dpy(), False);
}

void X11KeyboardInjector::RefreshLayout() {
    XDisplayKeycodes(x_.Dpy(), &minKeycode_, &maxKeycode_);
    const int count = maxKeycode_ - minKeycode_ + 1;
    int per = 0;
    KeySym* syms = XGetKeyboardMapping(x_.Dpy(), static_cast<KeyCode>(minKeycode_), count, &per);
    perKeycode_ = per;
    map_.assign(syms, syms + static_cast<size_t>(count) * static_cast<size_t>(per));
    XFree(syms);
    // A letter listed once stands for both cases.
    if (per >= 2)
        for (int k = 0; k < count; ++k) {
            unsigned long* row = &map_[static_cast<size_t>(k) * static_cast<size_t>(per)];
            if (row[1] == NoSymbol && row[0] != NoSymbol) {
                KeySym lower = 0, upper = 0;
                XConvertCase(row[0], &lower, &upper);
                if (lower != upper) {
                    row[0] = lower;
                    row[1] = upper;
                }
            }
        }

    // Spare keycodes given out earlier keep theirs unless someone remapped them meanwhile.
    std::erase_if(spareUsed_, [&](const SpareUse& spare) { return Sym(spare.Keycode, 0) != spare.Keysym; });
    spareFree_.clear();
    for (int keycode = maxKeycode_; keycode >= minKeycode_; --keycode) {
        bool empty = true;
        for (int column = 0; column < per && empty; ++column)
            if (Sym(keycode, column) != NoSymbol) empty = false;
        if (empty && !IsSpareInUse(keycode)) spareFree_.push_back(keycode);
    }
    vkKeycode_.assign(256, -1);
    layoutRead_ = true;
}

void X11KeyboardInjector::EnsureLayout() {
    if (!layoutRead_) RefreshLayout();
}

unsigned long X11KeyboardInjector::Sym(int keycode, int column) const {
    if (keycode < minKeycode_ || keycode > maxKeycode_ || column >= perKeycode_) return NoSymbol;
    return map_[static_cast<size_t>(keycode - minKeycode_) * static_cast<size_t>(perKeycode_) +
                static_cast<size_t>(column)];
}

bool X11KeyboardInjector::IsSpareInUse(int keycode) const {
    return std::any_of(spareUsed_.begin(), spareUsed_.end(),
                       [&](const SpareUse& spare) { return spare.Keycode == keycode; });
}

std::optional<X11KeyboardInjector::Location> X11KeyboardInjector::Find(unsigned long keysym,
                                                                       bool plainOnly) const {
    if (keysym == NoSymbol) return std::nullopt;
    for (const int column : SearchColumns) {
        if (plainOnly && column != 0) break;
        for (int keycode = minKeycode_; keycode <= maxKeycode_; ++keycode)
            if (Sym(keycode, column) == keysym && !IsSpareInUse(keycode)) return Location{keycode, column};
    }
    return std::nullopt;
}

int X11KeyboardInjector::SpareKeycodeFor(unsigned long keysym) {
    for (SpareUse& spare : spareUsed_)
        if (spare.Keysym == keysym) {
            spare.LastUse = ++uses_;
            return spare.Keycode;
        }
    int keycode = 0;
    if (!spareFree_.empty()) {
        keycode = spareFree_.back();
        spareFree_.pop_back();
    } else {
        // All spare keycodes in use: take the one used longest ago that is not held down.
        auto oldest = spareUsed_.end();
        for (auto it = spareUsed_.begin(); it != spareUsed_.end(); ++it)
            if (std::find(held_.begin(), held_.end(), it->Keycode) == held_.end() &&
                (oldest == spareUsed_.end() || it->LastUse < oldest->LastUse))
                oldest = it;
        if (oldest == spareUsed_.end()) return 0;
        keycode = oldest->Keycode;
        spareUsed_.erase(oldest);
        for (int& cached : vkKeycode_)
            if (cached == keycode) cached = -1;
    }
    // The keysym on every level, so that Shift or Caps Lock do not change it. The mapping stays
    // until the injector ends: a client that reads the keymap late still finds it.
    const int per = std::max(perKeycode_, 1);
    std::vector<KeySym> syms(static_cast<size_t>(per), keysym);
    XChangeKeyboardMapping(x_.Dpy(), keycode, per, syms.data(), 1);
    for (int column = 0; column < perKeycode_; ++column)
        map_[static_cast<size_t>(keycode - minKeycode_) * static_cast<size_t>(perKeycode_) +
             static_cast<size_t>(column)] = keysym;
    spareUsed_.push_back({keycode, keysym, ++uses_});
    return keycode;
}

int X11KeyboardInjector::KeycodeForVirtualKey(int virtualKey) {
    EnsureLayout();
    if (virtualKey < 0 || virtualKey > 255) return 0;
    int& cached = vkKeycode_[static_cast<size_t>(virtualKey)];
    if (cached >= 0) return cached;
    const unsigned long keysym = KeysymForVirtualKey(virtualKey);
    cached = 0;
    if (keysym == 0) return 0;
    if (const auto location = Find(keysym, true))
        cached = location->Keycode;
    else
        cached = SpareKeycodeFor(keysym);
    return cached;
}

std::optional<CharacterKey> X11KeyboardInjector::KeyForCharacter(unsigned char c) {
    EnsureLayout();
    // Control characters as the Windows layouts answer them.
    switch (c) {
        case 8:
            return CharacterKey{8};
        case 9:
            return CharacterKey{9};
        case 13:
            return CharacterKey{13};
        case 27:
            return CharacterKey{27};
        case 10:
            return CharacterKey{13, false, true};
        case 127:
            return CharacterKey{8, false, true};
        default:
            break;
    }
    if (c >= 1 && c <= 26) return CharacterKey{static_cast<uint8_t>('A' + c - 1), false, true};

    const unsigned long keysym = KeysymForCharacter(c);
    std::optional<Location> location = Find(keysym, false);
    if (!location && keysym == 0x010020AC) location = Find(XK_EuroSign, false);
    if (!location) return std::nullopt;
    const int virtualKey = VirtualKeyForKeysym(Sym(location->Keycode, 0));
    if (virtualKey == 0 || KeycodeForVirtualKey(virtualKey) != location->Keycode) return std::nullopt;
    const bool altGr = location->Column >= 4;
    return CharacterKey{static_cast<uint8_t>(virtualKey), location->Column % 2 == ShiftColumn, altGr, altGr};
}

bool X11KeyboardInjector::CanTypeCharacter(unsigned char c) {
    EnsureLayout();
    return KeysymForCharacter(c) != 0 && (!spareFree_.empty() || !spareUsed_.empty());
}

void X11KeyboardInjector::Press(int keycode, bool down) {
    if (keycode == 0) return;
    XTestFakeKeyEvent(x_.Dpy(), static_cast<unsigned>(keycode), down ? True : False, CurrentTime);
    const auto it = std::find(held_.begin(), held_.end(), keycode);
    if (down && it == held_.end()) held_.push_back(keycode);
    if (!down && it != held_.end()) held_.erase(it);
}

void X11KeyboardInjector::KeyDown(int virtualKey) { Press(KeycodeForVirtualKey(virtualKey), true); }
void X11KeyboardInjector::KeyUp(int virtualKey) { Press(KeycodeForVirtualKey(virtualKey), false); }

void X11KeyboardInjector::CharacterDown(unsigned char c) {
    EnsureLayout();
    if (const unsigned long keysym = KeysymForCharacter(c)) Press(SpareKeycodeFor(keysym), true);
}

void X11KeyboardInjector::CharacterUp(unsigned char c) {
    const unsigned long keysym = KeysymForCharacter(c);
    for (const SpareUse& spare : spareUsed_)
        if (spare.Keysym == keysym) Press(spare.Keycode, false);
}

bool X11KeyboardInjector::CapsLockOn() {
    XkbStateRec state{};
    XkbGetState(x_.Dpy(), XkbUseCoreKbd, &state);
    return (state.locked_mods & LockMask) != 0;
}

KeyboardSnapshot X11KeyboardInjector::SaveState() {
    KeyboardSnapshot snapshot;
    snapshot.CapsLock = CapsLockOn();
    return snapshot;
}

void X11KeyboardInjector::RestoreState(const KeyboardSnapshot&) {
    // A key left down would stay down for every program.
    for (const int keycode : std::vector<int>(held_)) Press(keycode, false);
}

void X11KeyboardInjector::Flush() { XFlush(x_.Dpy()); }

}  // namespace tessaron
