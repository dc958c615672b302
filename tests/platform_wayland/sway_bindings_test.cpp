// Hot keys in sway's terms, and the bindings of a sway configuration they must not replace.
#include <gtest/gtest.h>

#include "platform/wayland/sway_bindings.h"
#include "runtime/hot_key_registrar.h"

namespace tessaron {
namespace {

TEST(SwayBindings, AHotKeyIsWrittenAsSwayWritesCombinations) {
    EXPECT_EQ(SwayCombination(HotKeyModControl | HotKeyModAlt, 'J'), "Ctrl+Alt+j");
    EXPECT_EQ(SwayCombination(HotKeyModShift, 117), "Shift+F6");
    EXPECT_EQ(SwayCombination(HotKeyModControl | HotKeyModShift | HotKeyModAlt, 13), "Ctrl+Alt+Shift+Return");
    EXPECT_EQ(SwayCombination(0, 0x07), "");  // no key
}

TEST(SwayBindings, OneCombinationHasOneNormalFormWhateverItsSpelling) {
    const struct {
        const char* A;
        const char* B;
        bool Same;
    } cases[] = {
        {"Ctrl+Alt+j", "Control+Mod1+J", true},
        {"Mod4+Return", "mod4+return", true},
        {"Shift+F6", "shift+f6", true},
        {"Ctrl+j", "Ctrl+Shift+j", false},
        {"Ctrl+j", "Ctrl+k", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NormalCombination(c.A) == NormalCombination(c.B), c.Same) << c.A << " / " << c.B;
    EXPECT_EQ(NormalCombination("Ctrl+nosuchkey"), "");
    EXPECT_EQ(NormalCombination("Ctrl+j+k"), "");
}

TEST(SwayBindings, TheConfigurationsDefaultModeBindingsAreFoundWithTheirVariables) {
    const std::string config =
        "# a comment: bindsym Ctrl+Alt+c exec nothing\n"
        "set $mod Mod4\n"
        "set $left h\n"
        "bindsym $mod+Return exec foot\n"
        "bindsym --release --no-repeat $mod+$left focus left\n"
        "bindsym {\n"
        "    Ctrl+Alt+j exec one\n"
        "    Shift+F6 exec two\n"
        "}\n"
        "mode \"resize\" {\n"
        "    bindsym Ctrl+Alt+r resize shrink width 10px\n"
        "}\n"
        "bindcode 36 exec three\n";
    const std::set<std::string> bound = ConfiguredCombinations(config);
    EXPECT_EQ(bound, (std::set<std::string>{NormalCombination("Mod4+Return"), NormalCombination("Mod4+h"),
                                            NormalCombination("Ctrl+Alt+j"), NormalCombination("Shift+F6")}));
}

}  // namespace
}  // namespace tessaron
