// What an outlet hears, and the one {CONFIG( reload of the session.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "config/config_file.h"
#include "runtime/session_fixture.h"
#include "support/temp_folder.h"

namespace tessaron {
namespace {

class ObserverLog : public RecordOutlet {
public:
    std::vector<std::string> Heard;
    void BoxShown(RecordBox box, int field, const std::string& text) override {
        const char* name = box == RecordBox::Field          ? "Field"
                           : box == RecordBox::RecordNumber ? "Number"
                                                            : "Time";
        Heard.push_back(std::string(name) + " " + std::to_string(field) + " " + text);
    }
    void RecordDelivered(const DeliveredRecord&) override { Heard.emplace_back("Delivered"); }
};

class HotKeys : public SessionParticipant {
public:
    std::vector<std::string> Calls;
    void RegisterHotKeys(RuntimeSession&) override { Calls.emplace_back("Register"); }
    void UnregisterHotKeys(RuntimeSession&) override { Calls.emplace_back("Unregister"); }
};

class RebuildingView : public FakeRuntimeView {
public:
    int Rebuilds = 0;
    int FieldsWhenRebuilt = 0;
    const Configuration* Config = nullptr;
    void RebuildControls() override {
        ++Rebuilds;
        FieldsWhenRebuilt = Config->NumFields;
    }
};

TEST(SessionOutlets, HearEveryBoxTheSessionShowsAndEachDeliveredRecord) {
    SessionFixture f;
    f.Config().RecordStructure = 1;
    f.Config().NumFields = 2;
    f.Config().ShowDateTime = true;
    f.Config().DateTimeFormat = "hh:nn:ss";
    ObserverLog observer;
    f.app.SetMode(ActivationMode::Normal);
    f.app.Serial().OpenPort();
    f.session = std::make_unique<RuntimeSession>(f.app, f.view, TransferPorts{nullptr, nullptr, &f.log});
    f.session->AddOutlet(observer);
    f.session->Activate();
    EXPECT_EQ(observer.Heard, (std::vector<std::string>{"Field 1 ", "Field 2 ", "Number 0 "}));

    observer.Heard.clear();
    f.clock.Local = {2026, 12, 18, 21, 5, 7};
    f.device.Incoming = "a,b\r";
    f.Tick();
    EXPECT_EQ(observer.Heard, (std::vector<std::string>{"Time 0 21:05:07", "Field 1 a", "Field 2 b\r",
                                                        "Number 0 1", "Delivered"}));
    // The view got the same texts: the outlet does not stand in its way.
    EXPECT_EQ(f.view.FieldText[2], "b\r");
    EXPECT_EQ(f.view.RecordNumber, "1");

    observer.Heard.clear();
    f.session->ClearFieldBoxes();
    EXPECT_EQ(observer.Heard, (std::vector<std::string>{"Field 1 ", "Field 2 "}));

    observer.Heard.clear();
    f.session->RemoveOutlet(observer);
    f.device.Incoming = "c,d\r";
    f.Tick();
    EXPECT_TRUE(observer.Heard.empty());
    EXPECT_EQ(f.view.FieldText[1], "c");
}

TEST(SessionReload, ReadsTheFileReleasesTheHotKeysRebuildsAndActivatesAgain) {
    const test_support::TempFolder folder("tessaron-reload");
    ASSERT_TRUE(folder.Made());
    Configuration saved;
    saved.ConfigFileName = folder.File("Next.QR3");
    saved.RecordStructure = 1;
    saved.NumFields = 3;
    saved.TransferMode = 2;
    FakeUserPrompts writePrompts;
    ASSERT_TRUE(WriteConfigFile(saved, {writePrompts}));

    RebuildingView view;  // outlives the session in f
    SessionFixture f;
    view.Config = &f.app.Config();
    HotKeys keys;
    f.app.SetMode(ActivationMode::Test);
    f.app.Serial().OpenPort();
    f.session = std::make_unique<RuntimeSession>(f.app, view, TransferPorts{nullptr, nullptr, &f.log});
    f.session->AddParticipant(keys);
    f.session->Activate();
    ASSERT_TRUE(view.IconShown);

    f.device.Calls.clear();
    f.session->Reload(saved.ConfigFileName);
    EXPECT_EQ(f.app.Config().ConfigFileName, saved.ConfigFileName);
    EXPECT_EQ(f.app.Config().NumFields, 3);
    EXPECT_EQ(keys.Calls, (std::vector<std::string>{"Register", "Unregister", "Register"}));
    EXPECT_EQ(view.Rebuilds, 1);
    EXPECT_EQ(view.FieldsWhenRebuilt, 3);  // the controls are built for the new file
    EXPECT_TRUE(view.IconShown);           // removed and added again
    EXPECT_TRUE(f.app.Serial().IsPortOpen());
    ASSERT_FALSE(f.device.Calls.empty());
    EXPECT_EQ(f.device.Calls.front().rfind("Escape", 0), 0u) << f.device.Calls.front();  // closed first

    f.device.Incoming = "x,y,z\r";
    f.Tick();
    EXPECT_EQ(view.FieldText[3], "z\r");
}

}  // namespace
}  // namespace tessaron
