// KeyboardInjector with a US layout that records every key event and what a text box would
// receive from them (Shift and Caps Lock applied; keys pressed with Ctrl or Alt as "<^x>" and
// "<%x>"), and, when the test says which window has the keyboard focus, what each window
// received.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "transfer/keystrokes/keyboard.h"

namespace tessaron {

class FakeKeyboardInjector : public KeyboardInjector {
public:
    struct Event {
        int Code;  // virtual key, or the character for a direct character event
        bool Down;
        bool Character = false;
        bool operator==(const Event&) const = default;
    };

    std::vector<Event> Events;
    std::string Typed;
    bool CapsLock = false;
    std::set<unsigned char> Missing;    // characters no key of the layout types
    std::set<unsigned char> NeedAltGr;  // characters typed with Ctrl+Alt on this layout
    bool DirectTyping = false;          // CanTypeCharacter() for Missing and NeedAltGr
    int Refreshes = 0, Saves = 0, Clears = 0, Restores = 0;
    std::function<uint64_t()> FocusedWindow;  // where a typed character goes
    std::map<uint64_t, std::string> TypedInto;
    std::function<void(const Event&)> AfterEvent;  // e.g. another window takes the focus

    void RefreshLayout() override { ++Refreshes; }

    std::optional<CharacterKey> KeyForCharacter(unsigned char c) override {
        if (Missing.count(c)) return std::nullopt;
        if (NeedAltGr.count(c)) return CharacterKey{'Q', false, true, true};
        for (const Entry& e : Layout())
            if (e.Character == c) return CharacterKey{e.VirtualKey, e.Shift};
        return std::nullopt;
    }
    bool CanTypeCharacter(unsigned char c) override {
        return DirectTyping && (Missing.count(c) || NeedAltGr.count(c));
    }

    void KeyDown(int vk) override {
        if (vk == 16)
            shift_ = true;
        else if (vk == 17)
            ctrl_ = true;
        else if (vk == 18)
            alt_ = true;
        else if (vk == 20)
            CapsLock = !CapsLock;
        else
            Type(vk);
        Record({vk, true});
    }
    void KeyUp(int vk) override {
        if (vk == 16)
            shift_ = false;
        else if (vk == 17)
            ctrl_ = false;
        else if (vk == 18)
            alt_ = false;
        Record({vk, false});
    }
    void CharacterDown(unsigned char c) override {
        Add(std::string(1, static_cast<char>(c)));
        Record({c, true, true});
    }
    void CharacterUp(unsigned char c) override { Record({c, false, true}); }

    KeyboardSnapshot SaveState() override {
        ++Saves;
        return {CapsLock};
    }
    void ClearState() override { ++Clears; }
    void RestoreState(const KeyboardSnapshot&) override { ++Restores; }

    // Key codes of the presses, in order (toggles included).
    std::vector<int> Presses() const {
        std::vector<int> codes;
        for (const Event& e : Events)
            if (e.Down) codes.push_back(e.Code);
        return codes;
    }

private:
    struct Entry {
        unsigned char Character;
        uint8_t VirtualKey;
        bool Shift;
    };
    static const std::vector<Entry>& Layout() {
        static const std::vector<Entry> layout = [] {
            std::vector<Entry> l;
            for (int i = 0; i < 26; ++i) {
                l.push_back({static_cast<unsigned char>('a' + i), static_cast<uint8_t>('A' + i), false});
                l.push_back({static_cast<unsigned char>('A' + i), static_cast<uint8_t>('A' + i), true});
            }
            const char* shiftedDigits = ")!@#$%^&*(";
            for (int i = 0; i < 10; ++i) {
                l.push_back({static_cast<unsigned char>('0' + i), static_cast<uint8_t>('0' + i), false});
                l.push_back(
                    {static_cast<unsigned char>(shiftedDigits[i]), static_cast<uint8_t>('0' + i), true});
            }
            const char* plain = ";=,-./`[\\]'";
            const char* shifted = ":+<_>?~{|}\"";
            const uint8_t keys[] = {186, 187, 188, 189, 190, 191, 192, 219, 220, 221, 222};
            for (int i = 0; i < 11; ++i) {
                l.push_back({static_cast<unsigned char>(plain[i]), keys[i], false});
                l.push_back({static_cast<unsigned char>(shifted[i]), keys[i], true});
            }
            l.push_back({' ', 32, false});
            l.push_back({'\r', 13, false});
            l.push_back({'\t', 9, false});
            l.push_back({'\b', 8, false});
            return l;
        }();
        return layout;
    }

    void Record(const Event& event) {
        Events.push_back(event);
        if (AfterEvent) AfterEvent(event);
    }
    void Add(const std::string& text) {
        Typed += text;
        if (FocusedWindow) TypedInto[FocusedWindow()] += text;
    }

    void Type(int vk) {
        if (vk == 13) {
            Add(ctrl_ ? "<^\r>" : "\r");
            return;
        }
        const bool letter = vk >= 'A' && vk <= 'Z';
        const bool shifted = letter ? shift_ != CapsLock : shift_;
        for (const Entry& e : Layout())
            if (e.VirtualKey == vk && e.Shift == shifted) {
                if (ctrl_ || alt_)
                    Add(std::string("<") + (ctrl_ ? "^" : "") + (alt_ ? "%" : "") +
                        static_cast<char>(e.Character) + ">");
                else
                    Add(std::string(1, static_cast<char>(e.Character)));
                return;
            }
    }

    bool shift_ = false, ctrl_ = false, alt_ = false;
};

}  // namespace tessaron
