#include <gtest/gtest.h>

#include <QAction>
#include <map>

#include "dde_window_support.h"
#include "platform/dbus/dbus_server.h"
#include "platform/qt/qt_clipboard.h"

namespace tessaron {
namespace {

using gui_dde_test::ActiveWindow;
using gui_dde_test::FreshTopic;

// Another program's server: items whose texts the test sets.
class OtherProgram : public DataExchangeProvider {
public:
    std::map<std::string, std::string> Items;
    std::optional<std::string> RequestItem(const std::string& item) override {
        auto it = Items.find(item);
        if (it == Items.end()) return std::nullopt;
        return it->second;
    }
    std::vector<std::string> ItemNames() override {
        std::vector<std::string> names;
        for (const auto& [name, value] : Items) names.push_back(name);
        return names;
    }
    bool ExecuteCommand(const std::string&) override { return false; }
};

TEST(CommandSourceLink, PastedFromTheClipboardItFollowsTheOtherProgramAndRunsWhatArrives) {
    ASSERT_SESSION_BUS();
    const std::string topic = FreshTopic();
    OtherProgram other;
    other.Items["Cmd"] = "";
    DBusDataExchangeServer otherServer;
    ASSERT_TRUE(otherServer.Open("Other", topic, other).Ok);

    QtClipboard clip;
    clip.SetTextAndLink("", "Other|" + topic + "!Cmd");
    ActiveWindow a({}, ActivationMode::VirtualInstrument, [&](RuntimeWindowServices& s) { s.Clip = &clip; });
    ASSERT_NE(a.window, nullptr);
    DdeLinks& links = a.window->DataExchange().Links();

    a.OpenEditMenu();
    ASSERT_TRUE(a.Entry("DDEPaste")->isEnabled());
    a.Entry("DDEPaste")->trigger();
    EXPECT_EQ(a.rig.Config().CmdLinkApp, "Other");
    EXPECT_EQ(a.rig.Config().CmdLinkTopic, topic);
    EXPECT_EQ(a.rig.Config().CmdLinkItem, "Cmd");
    EXPECT_FALSE(links.Active(LinkKind::Command));  // made by the next tick, not by the menu
    a.window->OnTick();
    ASSERT_TRUE(links.Active(LinkKind::Command));
    EXPECT_TRUE(a.rig.Prompts.Messages.empty());

    a.OpenEditMenu();
    EXPECT_TRUE(a.Entry("DDEKill")->isEnabled());
    EXPECT_TRUE(a.Entry("DDERefresh")->isEnabled());
    EXPECT_FALSE(a.Entry("DDEKillBuffer")->isEnabled());

    // The other program's item changes: the text runs as a command.
    otherServer.NotifyItemChanged("Cmd", "{BEEP}");
    EXPECT_TRUE(WaitFor([&] { return a.rig.Beeper.Beeps == 1; }));
    otherServer.NotifyItemChanged("Cmd", "{SUSPEND}");
    EXPECT_TRUE(WaitFor([&] { return a.window->Session().IsSuspended(); }));

    a.Entry("DDEKill")->trigger();
    EXPECT_FALSE(links.Active(LinkKind::Command));
    a.OpenEditMenu();
    EXPECT_FALSE(a.Entry("DDEKill")->isEnabled());
    EXPECT_TRUE(a.Entry("DDERefresh")->isEnabled());  // the settings stay for a refresh
}

TEST(OutputBufferLink, PastedLinkToNobodySaysSoOnTheNextTick) {
    ASSERT_SESSION_BUS();
    const std::string topic = FreshTopic();
    QtClipboard clip;
    clip.SetTextAndLink("x", "Nobody|" + topic + "!Item");
    ActiveWindow a({}, ActivationMode::VirtualInstrument, [&](RuntimeWindowServices& s) { s.Clip = &clip; });
    ASSERT_NE(a.window, nullptr);
    a.OpenEditMenu();
    a.Entry("DDEPasteBuffer")->trigger();
    a.window->OnTick();
    ASSERT_EQ(a.rig.Prompts.Messages.size(), 1u);
    EXPECT_EQ(a.rig.Prompts.Messages[0].Text,
              "Cannot Establish DDE Output Buffer Link With: Nobody," + topic + ",Item");
    EXPECT_FALSE(a.window->DataExchange().Links().Active(LinkKind::OutputBuffer));
}

}  // namespace
}  // namespace tessaron
