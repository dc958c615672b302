// Hot keys in the session: registration at activation, release at unload and reload, and
// what each action does when its key fires, in Normal and Virtual Instrument Mode.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "config/config_file.h"
#include "fakes/fake_hot_key_registrar.h"
#include "runtime/hot_keys.h"
#include "runtime/session_fixture.h"
#include "support/temp_folder.h"

namespace tessaron {
namespace {

constexpr int16_t CtrlAltJ = 6 * 256 + 'J';
constexpr int16_t ShiftF6 = 1 * 256 + 117;

struct HotKeyRig {
    SessionFixture f;
    FakeHotKeyRegistrar registrar;
    HotKeyRegistration hotKeys{&registrar};

    RuntimeSession& Start(ActivationMode mode = ActivationMode::Normal) {
        f.app.SetMode(mode);
        if (mode != ActivationMode::VirtualInstrument) f.app.Serial().OpenPort();
        f.session = std::make_unique<RuntimeSession>(f.app, f.view, TransferPorts{nullptr, nullptr, &f.log});
        f.session->AddParticipant(hotKeys);
        f.session->Activate();
        return *f.session;
    }
};

TEST(HotKeyRegistration, RegistersEachEntryWithAKeyUnderItsNumberWithTheSystemFlags) {
    HotKeyRig r;
    Configuration& c = r.f.Config();
    c.HotKeyCode[0] = CtrlAltJ;
    c.HotKeyCode[1] = ShiftF6;
    c.HotKeyCode[2] = 512;  // Ctrl and no key: never registered
    c.HotKeyAction[2] = 1;
    c.HotKeyCode[3] = 7 * 256 + 112;  // Alt+Ctrl+Shift+F1
    c.HotKeyCode[49] = 13;
    r.Start();
    // Shift 1 -> 4, Ctrl 2 -> 2, Alt 4 -> 1.
    EXPECT_EQ(r.registrar.Calls, (std::vector<std::string>{"Register 0 3 74", "Register 1 4 117",
                                                           "Register 3 7 112", "Register 49 0 13"}));
    for (const int id : {0, 1, 3, 49}) EXPECT_NE(r.hotKeys.State(id), 0) << id;
    EXPECT_EQ(r.hotKeys.State(2), 0);
    EXPECT_TRUE(r.registrar.HasCallback);
}

TEST(HotKeyRegistration, ARefusedCombinationStaysUnregisteredAndTheOthersWork) {
    HotKeyRig r;
    Configuration& c = r.f.Config();
    c.HotKeyCode[0] = CtrlAltJ;  // another program has it
    c.HotKeyAction[0] = 1;
    c.HotKeyString[0] = "A";
    c.HotKeyCode[1] = ShiftF6;
    c.HotKeyAction[1] = 1;
    c.HotKeyString[1] = "B";
    c.HotKeyCode[2] = ShiftF6;  // the same combination again: refused, entry 1 keeps it
    c.HotKeyAction[2] = 1;
    c.HotKeyString[2] = "C";
    r.registrar.HeldElsewhere.insert({HotKeyModControl | HotKeyModAlt, 'J'});
    r.Start();
    EXPECT_EQ(r.hotKeys.State(0), 0);
    EXPECT_NE(r.hotKeys.State(1), 0);
    EXPECT_EQ(r.hotKeys.State(2), 0);
    EXPECT_FALSE(r.registrar.Press(HotKeyModControl | HotKeyModAlt, 'J'));
    EXPECT_TRUE(r.registrar.Press(HotKeyModShift, 117));
    EXPECT_EQ(r.f.app.Serial().PendingOutput(), "B");
    EXPECT_TRUE(r.f.prompts.Messages.empty());  // nothing is reported
}

TEST(HotKeyRegistration, UnloadReleasesEveryRegisteredEntryAndPressesAreNoLongerHandled) {
    HotKeyRig r;
    r.f.Config().HotKeyCode[0] = CtrlAltJ;
    r.f.Config().HotKeyCode[7] = ShiftF6;
    r.f.Config().HotKeyAction[7] = 1;
    r.f.Config().HotKeyString[7] = "x";
    r.f.Config().HotKeyCode[8] = ShiftF6;  // refused: not unregistered
    r.Start();
    r.registrar.Calls.clear();
    r.f.session->Unload();
    EXPECT_EQ(r.registrar.Calls, (std::vector<std::string>{"Unregister 0", "Unregister 7"}));
    EXPECT_TRUE(r.registrar.Registered.empty());
    EXPECT_FALSE(r.registrar.HasCallback);
    for (int id = 0; id < 50; ++id) EXPECT_EQ(r.hotKeys.State(id), 0);
    r.f.session->KbdHook(7);  // a press that was on its way: the session is gone
    EXPECT_EQ(r.f.app.Serial().PendingOutput(), "");
}

TEST(HotKeyRegistration, AReloadReleasesTheOldKeysAndRegistersTheNewOnes) {
    HotKeyRig r;
    r.f.Config().HotKeyCode[0] = CtrlAltJ;
    r.f.Config().HotKeyCode[1] = ShiftF6;
    r.Start();

    const test_support::TempFolder folder("tessaron-hotkeys");
    ASSERT_TRUE(folder.Made());
    Configuration other;
    other.ConfigFileName = folder.File("Other.QR3");
    other.TransferMode = 2;
    other.HotKeyCode[5] = 2 * 256 + 'K';
    other.HotKeyAction[5] = 1;
    other.HotKeyString[5] = "K";
    FakeUserPrompts writePrompts;
    ASSERT_TRUE(WriteConfigFile(other, {writePrompts}));

    r.registrar.Calls.clear();
    r.f.session->Reload(other.ConfigFileName);
    EXPECT_EQ(r.registrar.Calls,
              (std::vector<std::string>{"Unregister 0", "Unregister 1", "Register 5 2 75"}));
    EXPECT_EQ(r.hotKeys.State(0), 0);
    EXPECT_NE(r.hotKeys.State(5), 0);
    EXPECT_TRUE(r.registrar.Press(HotKeyModControl, 'K'));
    EXPECT_EQ(r.f.app.Serial().PendingOutput(), "K");
}

TEST(HotKeyRegistration, WithoutARegistrarTellsOnceWhenTheConfigurationHasHotKeys) {
    SessionFixture f;
    int told = 0;
    HotKeyRegistration none(nullptr, [&] { ++told; });
    f.app.SetMode(ActivationMode::Normal);
    f.app.Serial().OpenPort();
    f.session = std::make_unique<RuntimeSession>(f.app, f.view, TransferPorts{nullptr, nullptr, &f.log});
    f.session->AddParticipant(none);
    f.Config().HotKeyCode[3] = 512;  // no key: nothing to tell
    f.session->Activate();
    EXPECT_EQ(told, 0);
    f.Config().HotKeyCode[3] = CtrlAltJ;
    none.RegisterHotKeys(*f.session);  // the next activation ({CONFIG( of a file with keys)
    none.RegisterHotKeys(*f.session);
    EXPECT_EQ(told, 1);
    none.UnregisterHotKeys(*f.session);
}

}  // namespace
}  // namespace tessaron
