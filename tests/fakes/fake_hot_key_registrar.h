// HotKeyRegistrar in memory: what is registered under which id, combinations the "system"
// refuses, and Press() to fire a registered key as the desktop would.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "runtime/hot_key_registrar.h"

namespace tessaron {

class FakeHotKeyRegistrar : public HotKeyRegistrar {
public:
    using Combination = std::pair<uint32_t, int>;  // system modifier flags, virtual key
    std::map<int, Combination> Registered;
    std::set<Combination> HeldElsewhere;  // another program has these
    std::vector<std::string> Calls;       // "Register 3 6 74", "Unregister 3"
    bool HasCallback = false;

    bool Register(int id, uint32_t modifiers, int virtualKey) override {
        Calls.push_back("Register " + std::to_string(id) + " " + std::to_string(modifiers) + " " +
                        std::to_string(virtualKey));
        const Combination combination{modifiers, virtualKey};
        if (HeldElsewhere.count(combination)) return false;
        for (const auto& [other, held] : Registered)
            if (held == combination) return false;
        Registered[id] = combination;
        return true;
    }
    void Unregister(int id) override {
        Calls.push_back("Unregister " + std::to_string(id));
        Registered.erase(id);
    }
    void SetCallback(Callback callback) override {
        callback_ = std::move(callback);
        HasCallback = static_cast<bool>(callback_);
    }

    // The user presses the combination: the id that holds it fires. False when none does.
    bool Press(uint32_t modifiers, int virtualKey) {
        for (const auto& [id, held] : Registered)
            if (held == Combination{modifiers, virtualKey}) {
                if (callback_) callback_(id);
                return true;
            }
        return false;
    }

private:
    Callback callback_;
};

}  // namespace tessaron
