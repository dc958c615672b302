#include "runtime/hot_keys.h"

namespace tessaron {

uint32_t HotKeySystemModifiers(int16_t keyCode) {
    const int mask = (static_cast<uint16_t>(keyCode) & 0xFF00) / 256;
    uint32_t flags = 0;
    if (mask & HotKeyShiftBit) flags |= HotKeyModShift;
    if (mask & HotKeyCtrlBit) flags |= HotKeyModControl;
    if (mask & HotKeyAltBit) flags |= HotKeyModAlt;
    return flags;
}

bool DefinesHotKeys(const Configuration& config) {
    for (const int16_t code : config.HotKeyCode)
        if (HotKeyVirtualKey(code) != 0) return true;
    return false;
}

HotKeyRegistration::HotKeyRegistration(HotKeyRegistrar* registrar, std::function<void()> unavailable)
    : registrar_(registrar), unavailable_(std::move(unavailable)) {}

HotKeyRegistration::~HotKeyRegistration() { ReleaseAll(); }

void HotKeyRegistration::RegisterHotKeys(RuntimeSession& session) {
    const Configuration& config = session.App().Config();
    if (!registrar_) {
        if (DefinesHotKeys(config) && !unavailableTold_ && unavailable_) {
            unavailableTold_ = true;
            unavailable_();
        }
        return;
    }
    for (int id = 0; id < Configuration::MaxHotKeys; ++id) {
        const int16_t code = config.HotKeyCode[static_cast<size_t>(id)];
        if (HotKeyVirtualKey(code) == 0) continue;
        state_[static_cast<size_t>(id)] =
            registrar_->Register(id, HotKeySystemModifiers(code), HotKeyVirtualKey(code)) ? 1 : 0;
    }
    RuntimeSession* target = &session;
    registrar_->SetCallback([target](int id) { target->KbdHook(id); });
}

void HotKeyRegistration::UnregisterHotKeys(RuntimeSession&) { ReleaseAll(); }

void HotKeyRegistration::ReleaseAll() {
    if (!registrar_) return;
    for (int id = 0; id < Configuration::MaxHotKeys; ++id) {
        int32_t& state = state_[static_cast<size_t>(id)];
        if (state != 0) registrar_->Unregister(id);
        state = 0;
    }
    registrar_->SetCallback({});
}

int32_t HotKeyRegistration::State(int id) const {
    if (id < 0 || id >= Configuration::MaxHotKeys) return 0;
    return state_[static_cast<size_t>(id)];
}

}  // namespace tessaron
