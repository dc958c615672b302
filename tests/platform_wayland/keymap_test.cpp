// The keymaps of the Wayland keyboard: our own (virtual keyboard) holds a key for every
// character of Windows-1252 and every named key, below the one key GTK ignores; on a
// compositor's keymap (KWin's fake input) characters take the Shift or AltGr their level needs.
#include <gtest/gtest.h>
#include <xkbcommon/xkbcommon.h>

#include <chrono>
#include <string>
#include <vector>

#include "platform/wayland/key_sink.h"
#include "platform/wayland/own_keymap.h"
#include "platform/wayland/vk_xkb.h"
#include "platform/wayland/wayland_keyboard.h"

namespace tessaron {
namespace {

struct Event {
    std::string What;  // "down 42", "up 42", "mods 1"
    bool operator==(const Event&) const = default;
};

class RecordingSink : public KeySink {
public:
    explicit RecordingSink(bool sendsModifiers) : sendsModifiers_(sendsModifiers) {}
    void Key(uint32_t code, bool down) override {
        Events.push_back(std::string(down ? "down " : "up ") + std::to_string(code));
    }
    void Modifiers(uint32_t depressed, uint32_t, uint32_t, uint32_t) override {
        Events.push_back("mods " + std::to_string(depressed));
    }
    bool SendsModifiers() const override { return sendsModifiers_; }
    bool Flush() override { return true; }
    std::vector<std::string> Events;

private:
    bool sendsModifiers_;
};

class Keymaps : public ::testing::Test {
protected:
    void SetUp() override {
        context = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
        ASSERT_TRUE(context);
        own = CompileOwnKeymap(context);
        ASSERT_TRUE(own) << "the own keymap does not compile:\n" << OwnKeymapSource();
    }
    void TearDown() override {
        if (own) xkb_keymap_unref(own);
        if (context) xkb_context_unref(context);
    }
    // A layout as a compositor's keymap would hold it.
    xkb_keymap* Layout(const char* layout) {
        xkb_rule_names names{"evdev", "pc105", layout, "", ""};
        return xkb_keymap_new_from_names(context, &names, XKB_KEYMAP_COMPILE_NO_FLAGS);
    }

    xkb_context* context = nullptr;
    xkb_keymap* own = nullptr;
};

TEST_F(Keymaps, OurOwnTypesEveryCharacterAndKeyBelowTheTopKeycode) {
    RecordingSink sink(true);
    WaylandKeyboardInjector keyboard(sink, own);
    EXPECT_EQ(xkb_keymap_max_keycode(own), OwnKeymapTopKeycode);
    for (int c = 0x20; c <= 0xFF; ++c) {
        const auto ch = static_cast<unsigned char>(c);
        if (!XkbKeysymForCharacter(ch)) continue;  // DEL and the five undefined codes
        const auto key = keyboard.KeyForCharacter(ch);
        EXPECT_TRUE((key && !key->Ctrl && !key->Alt) || keyboard.CanTypeCharacter(ch)) << "character " << c;
    }
    for (const PcKey& key : PcKeys()) {
        const uint32_t code = keyboard.KeycodeForVirtualKey(key.VirtualKey);
        EXPECT_GT(code, 8u) << "virtual key " << key.VirtualKey;
        EXPECT_LT(code, OwnKeymapTopKeycode) << "virtual key " << key.VirtualKey;
    }
    // Letters, digits and punctuation are the keys of a US keyboard, so that shortcuts work.
    const struct {
        unsigned char C;
        uint8_t VirtualKey;
        bool Shift;
    } usKeys[] = {{'a', 'A', false}, {'A', 'A', true},  {'1', '1', false}, {'!', '1', true},
                  {' ', 32, false},  {'-', 189, false}, {'_', 189, true},  {'~', 192, true}};
    for (const auto& k : usKeys) {
        const auto key = keyboard.KeyForCharacter(k.C);
        ASSERT_TRUE(key) << k.C;
        EXPECT_EQ(key->VirtualKey, k.VirtualKey) << k.C;
        EXPECT_EQ(key->Shift, k.Shift) << k.C;
    }
    // Characters without such a key: one key of their own, typed without modifiers.
    for (const unsigned char c : {0x80, 0xB5, 0xB0, 0xE9}) {
        EXPECT_FALSE(keyboard.KeyForCharacter(c)) << int(c);
        EXPECT_TRUE(keyboard.CanTypeCharacter(c)) << int(c);
    }
}

TEST_F(Keymaps, AVirtualKeyboardTellsTheModifiersAfterTheKeysThatChangeThem) {
    RecordingSink sink(true);
    WaylandKeyboardInjector keyboard(sink, own);
    keyboard.KeyDown(16);
    keyboard.KeyDown('A');
    keyboard.KeyUp('A');
    keyboard.KeyUp(16);
    keyboard.CharacterDown(0x80);
    keyboard.CharacterUp(0x80);
    ASSERT_EQ(sink.Events.size(), 8u) << testing::PrintToString(sink.Events);
    EXPECT_EQ(sink.Events[0], "down 42");
    EXPECT_EQ(sink.Events[1], "mods 1");  // Shift
    EXPECT_EQ(sink.Events[2], "down 30");
    EXPECT_EQ(sink.Events[3], "up 30");
    EXPECT_EQ(sink.Events[4], "up 42");
    EXPECT_EQ(sink.Events[5], "mods 0");
    EXPECT_EQ(sink.Events[6].rfind("down ", 0), 0u);
    EXPECT_EQ(sink.Events[7], "up" + sink.Events[6].substr(4));
    // Keys still down when the injector ends are released.
    {
        WaylandKeyboardInjector held(sink, own);
        held.KeyDown(17);
        sink.Events.clear();
    }
    EXPECT_EQ(sink.Events, (std::vector<std::string>{"up 29", "mods 0"}));
}

// A target that reads slower than it is typed into would lose its connection: after a first
// burst the keys wait for their turn, with the event loop running.
TEST_F(Keymaps, AfterAFirstBurstTheKeysArePacedThroughTheWait) {
    RecordingSink sink(true);
    uint64_t waitedMs = 0;
    int waits = 0;
    const auto start = std::chrono::steady_clock::now();
    {
        WaylandKeyboardInjector keyboard(sink, own, [&](uint32_t ms) {
            waitedMs += ms;
            ++waits;
        });
        for (int i = 0; i < 500; ++i) {
            keyboard.KeyDown('A');
            keyboard.KeyUp('A');
        }
    }
    const double elapsedMs =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    const double owedMs =
        (1000 - WaylandKeyboardInjector::Burst) * 1000 / WaylandKeyboardInjector::EventsPerSecond;
    EXPECT_GT(waits, 0);
    EXPECT_GE(static_cast<double>(waitedMs) + elapsedMs, owedMs);
    EXPECT_EQ(sink.Events.size(), 1000u);  // nothing dropped for the pacing
}

TEST_F(Keymaps, OnTheCompositorsLayoutACharacterTakesTheShiftOrAltGrOfItsLevel) {
    xkb_keymap* german = Layout("de");
    if (!german) GTEST_SKIP() << "the system's xkb data has no German layout";
    {
        RecordingSink sink(false);  // KWin follows the modifiers itself
        WaylandKeyboardInjector keyboard(sink, german);
        // z and y trade places on a German keyboard; the virtual key follows the character.
        const auto z = keyboard.KeyForCharacter('z');
        ASSERT_TRUE(z);
        EXPECT_EQ(z->VirtualKey, 'Z');
        keyboard.KeyDown('Z');
        keyboard.KeyUp('Z');
        EXPECT_EQ(sink.Events, (std::vector<std::string>{"down 21", "up 21"}));
        sink.Events.clear();
        // @ is AltGr+Q, € AltGr+E: no plain key types them, the level's AltGr does.
        EXPECT_FALSE(keyboard.KeyForCharacter('@'));
        ASSERT_TRUE(keyboard.CanTypeCharacter('@'));
        keyboard.CharacterDown('@');
        keyboard.CharacterUp('@');
        EXPECT_EQ(sink.Events, (std::vector<std::string>{"down 100", "down 16", "up 16", "up 100"}));
        EXPECT_TRUE(keyboard.CanTypeCharacter(0x80));
        // A character the layout has only behind a dead key cannot be typed there.
        EXPECT_FALSE(keyboard.CanTypeCharacter(0xE9));  // e acute
        EXPECT_FALSE(keyboard.KeyForCharacter(0xE9));
    }
    xkb_keymap_unref(german);
}

}  // namespace
}  // namespace tessaron
