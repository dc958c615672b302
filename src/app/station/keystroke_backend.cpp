#include "app/station/keystroke_backend.h"

#include <cstdlib>

#include "app/station/xwayland_fallback.h"
#include "platform/wayland/kglobalaccel_hot_keys.h"
#include "platform/wayland/sway_hot_keys.h"
#include "platform/wayland/wayland_keystrokes.h"
#include "platform/wayland/wayland_session.h"
#include "platform/wayland/wayland_window_system.h"
#include "platform/x11/x11_hot_keys.h"
#include "platform/x11/x11_keystrokes.h"
#include "platform/x11/x11_window_system.h"

namespace tessaron {

namespace {

std::string forcedOption;

std::string Env(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

KeystrokeChoice Choose() {
    KeystrokeSession session;
    session.Forced = forcedOption;
    session.WaylandDisplay = Env("WAYLAND_DISPLAY");
    session.XDisplay = Env("DISPLAY");
    session.CurrentDesktop = Env("XDG_CURRENT_DESKTOP");
    if (!session.WaylandDisplay.empty() && session.Forced != "x11") {
        const WaylandOffer offer = ProbeWaylandSession();
        session.WaylandReachable = offer.Reachable;
        session.ToplevelList = offer.ToplevelList;
        session.VirtualKeyboard = offer.VirtualKeyboard;
        session.Kwin = offer.Kwin;
    }
    return ChooseKeystrokeBackend(session);
}

}  // namespace

void SetKeystrokeOption(const std::string& forced) { forcedOption = forced; }

const KeystrokeChoice& RunKeystrokeBackend() {
    static const KeystrokeChoice choice = Choose();
    return choice;
}

std::string KeystrokeStartLine(bool windowsOnXWayland) {
    const KeystrokeChoice& choice = RunKeystrokeBackend();
    if (Env("WAYLAND_DISPLAY").empty() && choice.Backend != KeystrokeBackend::None) return "";
    if (!choice.Notice.empty()) return choice.Notice;
    if (choice.Backend == KeystrokeBackend::None) return choice.Refusal;
    std::string line = "Send Keystrokes and hot keys through " + choice.Name;
    if (windowsOnXWayland && choice.Backend != KeystrokeBackend::X11)
        line += "; the windows are on XWayland (" + Env("DISPLAY") + ")";
    return line;
}

std::shared_ptr<KeystrokeTransfer> OpenKeystrokeTransfer(Configuration& config, Clock& clock, EventPump& pump,
                                                         UserPrompts* prompts, const OwnWindows& own,
                                                         std::string& reason) {
    const KeystrokeChoice& choice = RunKeystrokeBackend();
    switch (choice.Backend) {
        case KeystrokeBackend::X11: {
            std::shared_ptr<X11KeystrokeTransfer> keys =
                MakeX11KeystrokeTransfer(config, clock, pump, prompts, reason);
            if (!keys) return nullptr;
            // Nothing is typed while the runtime window itself is in front.
            keys->SetRuntimeWindow(own.Runtime);
            if (own.IsOwn) keys->Core().SetOwnWindowTest(own.IsOwn);
            return keys;
        }
        case KeystrokeBackend::Wlroots:
        case KeystrokeBackend::Kwin: {
            std::shared_ptr<WaylandKeystrokeTransfer> keys =
                choice.Backend == KeystrokeBackend::Kwin
                    ? MakeKwinKeystrokeTransfer(config, clock, pump, prompts, reason)
                    : MakeWaylandKeystrokeTransfer(config, clock, pump, prompts, reason);
            if (keys && own.IsOwnTitled) {
                auto runtimeTitle = own.RuntimeTitle;
                auto isOwn = own.IsOwnTitled;
                keys->SetOwnWindows(
                    isOwn, [runtimeTitle, isOwn](const std::string& title, const std::string& appId) {
                        return runtimeTitle && title == runtimeTitle() && (!isOwn || isOwn(title, appId));
                    });
            }
            if (!keys || Env("DISPLAY").empty()) return keys;
            // With XWayland, an X11 target the compositor does not list is still reached.
            std::string why;
            std::shared_ptr<X11KeystrokeTransfer> x11 =
                MakeX11KeystrokeTransfer(config, clock, pump, prompts, why);
            if (!x11) return keys;
            if (own.IsOwn) x11->Core().SetOwnWindowTest(own.IsOwn);
            x11->SetRuntimeWindow(own.Runtime);
            WaylandWindowSystem& waylandWindows = keys->Windows();
            X11WindowSystem& x11Windows = x11->Windows();
            return std::make_shared<XWaylandFallbackTransfer>(config, keys, waylandWindows, x11, x11Windows);
        }
        case KeystrokeBackend::None:
            reason = choice.Refusal;
            return nullptr;
    }
    return nullptr;
}

std::unique_ptr<HotKeyRegistrar> OpenHotKeyRegistrar(std::string& reason) {
    switch (RunKeystrokeBackend().Backend) {
        case KeystrokeBackend::X11:
            return X11HotKeyRegistrar::Open(reason);
        case KeystrokeBackend::Kwin:
            if (std::unique_ptr<KGlobalAccelHotKeys> kde = KGlobalAccelHotKeys::Open(reason)) return kde;
            if (!Env("DISPLAY").empty()) return X11HotKeyRegistrar::Open(reason);
            return nullptr;
        case KeystrokeBackend::Wlroots:
            // Bindings of sway; elsewhere the X display's grabs, where there is one.
            if (std::unique_ptr<SwayHotKeyRegistrar> sway = SwayHotKeyRegistrar::Open(reason)) return sway;
            if (!Env("DISPLAY").empty()) return X11HotKeyRegistrar::Open(reason);
            return nullptr;
        case KeystrokeBackend::None:
            if (!Env("DISPLAY").empty()) return X11HotKeyRegistrar::Open(reason);
            reason = RunKeystrokeBackend().Refusal;
            return nullptr;
    }
    return nullptr;
}

}  // namespace tessaron
