// Which desktop types the records: the session's own, or the one --keystrokes names.
#include <gtest/gtest.h>

#include "app/cli/keystroke_choice.h"

namespace tessaron {
namespace {

TEST(KeystrokeChoice, TheSessionOrTheOptionChoosesTheBackend) {
    KeystrokeSession x11;
    x11.XDisplay = ":0";
    KeystrokeSession sway;
    sway.WaylandDisplay = "wayland-1";
    sway.CurrentDesktop = "sway";
    sway.WaylandReachable = sway.ToplevelList = sway.VirtualKeyboard = true;
    KeystrokeSession swayWithX = sway;
    swayWithX.XDisplay = ":0";
    KeystrokeSession kde;
    kde.WaylandDisplay = "wayland-0";
    kde.CurrentDesktop = "KDE";
    kde.WaylandReachable = kde.Kwin = true;
    KeystrokeSession gnome;
    gnome.WaylandDisplay = "wayland-0";
    gnome.CurrentDesktop = "GNOME";
    gnome.WaylandReachable = true;
    KeystrokeSession gnomeWithX = gnome;
    gnomeWithX.XDisplay = ":0";
    KeystrokeSession unreachable = gnomeWithX;
    unreachable.WaylandReachable = false;
    auto forced = [](KeystrokeSession s, const char* option) {
        s.Forced = option;
        return s;
    };

    const struct {
        const char* Name;
        KeystrokeSession Session;
        KeystrokeBackend Backend;
        const char* InText;  // in the name, the notice or the refusal
    } cases[] = {
        {"an X11 desktop", x11, KeystrokeBackend::X11, "X11 (XTest on :0)"},
        {"sway", sway, KeystrokeBackend::Wlroots,
         "Wayland (wlroots window list and virtual keyboard on wayland-1)"},
        {"sway with XWayland", swayWithX, KeystrokeBackend::Wlroots, "Wayland (wlroots"},
        {"sway, X11 asked for", forced(swayWithX, "x11"), KeystrokeBackend::X11,
         "reach only X11 windows, not native Wayland ones"},
        {"KDE Plasma", kde, KeystrokeBackend::Kwin,
         "Wayland (KWin scripting and fake input on wayland-0, the characters of the keyboard layout)"},
        {"GNOME with XWayland", gnomeWithX, KeystrokeBackend::X11,
         "this Wayland desktop (GNOME) lets no program find a window and type into it"},
        {"GNOME without XWayland", gnome, KeystrokeBackend::None,
         "Send Keystrokes cannot type here: this Wayland desktop (GNOME) lets no program"},
        {"GNOME, Wayland asked for", forced(gnomeWithX, "wayland"), KeystrokeBackend::None,
         "use --keystrokes=x11 for X11 programs on XWayland"},
        {"a Wayland display that cannot be reached", unreachable, KeystrokeBackend::X11,
         "the Wayland display wayland-0 cannot be connected to"},
        {"Wayland asked for on X11", forced(x11, "wayland"), KeystrokeBackend::None,
         "--keystrokes=wayland needs a Wayland session: WAYLAND_DISPLAY is not set"},
        // Without Wayland it is X11 as always; the X11 backend tells what is missing when opened.
        {"X11 asked for without X", forced(sway, "x11"), KeystrokeBackend::X11, "X11 (XTest; no X display)"},
        {"no display at all", KeystrokeSession{}, KeystrokeBackend::X11, "X11 (XTest; no X display)"},
    };
    // Where the desktop lets nothing aim at its windows, the line says what works there.
    for (const KeystrokeSession& s : {gnome, gnomeWithX}) {
        const KeystrokeChoice choice = ChooseKeystrokeBackend(s);
        EXPECT_NE(
            (choice.Notice + choice.Refusal).find("Data Exchange, Log To Disk and MQTT work as everywhere"),
            std::string::npos);
    }
    for (const auto& c : cases) {
        const KeystrokeChoice choice = ChooseKeystrokeBackend(c.Session);
        EXPECT_EQ(choice.Backend, c.Backend) << c.Name;
        const std::string text = choice.Name + "\n" + choice.Notice + "\n" + choice.Refusal;
        EXPECT_NE(text.find(c.InText), std::string::npos) << c.Name << ": " << text;
        // Where nothing can type, that is said; elsewhere nothing is refused.
        EXPECT_EQ(choice.Refusal.empty(), c.Backend != KeystrokeBackend::None) << c.Name;
    }
}

}  // namespace
}  // namespace tessaron
