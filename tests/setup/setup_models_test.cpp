// The setup dialogs' models as the dialog base uses them: Load, then Commit, and for a refusal
// the message and the box (by object name) the focus goes back to.
#include <gtest/gtest.h>

#include "setup/port_settings_model.h"
#include "setup/preferences_model.h"
#include "setup/target_models.h"

namespace tessaron {
namespace {

TEST(SetupModels, LoadedUnchangedBoxesCommitWithoutAChange) {
    Configuration c;
    c.ComPort = 4;
    c.InBufferSize = 2048;
    PortSettingsModel port;
    port.Load(c);
    EXPECT_EQ(port.Boxes.InBufferText, "2048");
    EXPECT_TRUE(port.Commit(c).Stored);
    KeystrokeTargetModel keys;
    keys.Load(c);
    EXPECT_TRUE(keys.Commit(c).Stored);
    DdeTargetModel dde;
    dde.Load(c);
    EXPECT_TRUE(dde.Commit(c).Stored);
    EXPECT_FALSE(c.ConfigChanged);
    EXPECT_EQ(c.ComPort, 4);
}

TEST(SetupModels, NoSelectedConnectorKeepsThePort) {
    Configuration c;
    c.ComPort = 7;
    PortSettingsModel port;
    port.Load(c);
    port.Boxes.ComPort = -1;
    ASSERT_TRUE(port.Commit(c).Stored);
    EXPECT_EQ(c.ComPort, 7);
}

struct RefusalCase {
    const char* Name;
    std::function<SetupOutcome(Configuration&)> Commit;
    const char* Text;
    const char* Title;
    MessageIcon Icon;
    const char* Focus;
    bool Select;
};

class SetupRefusal : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(SetupRefusal, NamesItsMessageAndTheBoxToGoBackTo) {
    const RefusalCase& rc = GetParam();
    Configuration c;
    const SetupOutcome o = rc.Commit(c);
    EXPECT_FALSE(o.Stored);
    EXPECT_EQ(o.Text, rc.Text);
    EXPECT_EQ(o.Title, rc.Title);
    EXPECT_EQ(o.Icon, rc.Icon);
    EXPECT_EQ(o.Focus, rc.Focus);
    EXPECT_EQ(o.SelectFocusText, rc.Select);
}

SetupOutcome PortWith(Configuration& c, const char* in, const char* out) {
    PortSettingsModel m;
    m.Load(c);
    m.Boxes.InBufferText = in;
    m.Boxes.OutBufferText = out;
    return m.Commit(c);
}

INSTANTIATE_TEST_SUITE_P(
    Models, SetupRefusal,
    ::testing::Values(
        RefusalCase{"InputBuffer", [](Configuration& c) { return PortWith(c, "12", "512"); },
                    BufferSizeMessage, InvalidInputTitle, MessageIcon::Exclamation, "BuffSize", false},
        RefusalCase{"OutputBuffer", [](Configuration& c) { return PortWith(c, "512", "999999"); },
                    BufferSizeMessage, InvalidInputTitle, MessageIcon::Exclamation, "OutBuffSize", false},
        RefusalCase{"BlankTopic",
                    [](Configuration& c) {
                        PreferencesModel m;
                        m.Load(c);
                        m.Boxes.SpecifyTopic = true;
                        m.Boxes.Topic = "  ";
                        return m.Commit(c);
                    },
                    BlankTopicMessage, BlankTopicTitle, MessageIcon::None, "Text1", false},
        RefusalCase{"Delay",
                    [](Configuration& c) {
                        KeystrokeTargetModel m;
                        m.Load(c);
                        m.Boxes.InterCharDelay = "99999999999";
                        return m.Commit(c);
                    },
                    DelayRangeMessage, "Invalid Input", MessageIcon::Exclamation, "InterCharDelay", true}),
    [](const ::testing::TestParamInfo<RefusalCase>& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace tessaron
