#include <gtest/gtest.h>

#include "fakes/fake_data_exchange.h"
#include "fakes/fake_user_prompts.h"
#include "transfer/dde/dde_links.h"
#include "transfer/dde/dde_names.h"

namespace tessaron {
namespace {

struct LinksFixture {
    Configuration config;
    FakeDataExchangeClient client;
    FakeUserPrompts prompts;
    std::vector<std::string> executed;
    std::string queued;
    DdeLinks links{config, &client, prompts, [this](const std::string& c) { executed.push_back(c); },
                   [this](std::string_view t) { queued.append(t); }};
};

TEST(ParseLinkText, SplitsApplicationTopicAndItem) {
    struct Case {
        const char* Link;
        const char *App, *Topic, *Item;
    };
    const Case cases[] = {
        {"Book1|Sheet1!R1C1", "Book1", "Sheet1", "R1C1"},
        {"Book1|Sheet1", "Book1", "Sheet1", ""},
        {"Tessaron|COM1!Field(1)", "Tessaron", "COM1", "Field(1)"},
        {"A|T!I!J", "A", "T", "I!J"},
        {"A|T|U!I", "A", "T|U", "I"},
        {"JustText", "JustText", "", ""},
        {"Odd!Item|Topic", "Odd!Item", "Topic", ""},
        {"", "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Link);
        const LinkAddress a = ParseLinkText(c.Link);
        EXPECT_EQ(a.Application, c.App);
        EXPECT_EQ(a.Topic, c.Topic);
        EXPECT_EQ(a.Item, c.Item);
    }
}

TEST(OutputBufferLink, StripsOneTrailingCrLfWhenAsked) {
    struct Case {
        std::string Data;
        bool Strip;
        std::string Queued;
    };
    const Case cases[] = {
        {"ABC\r\n", true, "ABC"},
        {"ABC\r\n", false, "ABC\r\n"},
        {"\r\n", true, ""},
        {"\r\n", false, "\r\n"},
        {"ABC\r\n\r\n", true, "ABC\r\n"},
        {"ABC\n", true, "ABC\n"},
        {"ABC\r", true, "ABC\r"},
        {"", true, ""},
    };
    for (const Case& c : cases) {
        LinksFixture f;
        f.config.BufLinkStripCrLf = c.Strip;
        f.links.ArriveBufferData(c.Data);
        EXPECT_EQ(f.queued, c.Queued);
    }
}

TEST(CommandLink, EveryNonEmptyArrivalIsExecuted) {
    LinksFixture f;
    f.links.ArriveCommandData("{BEEP}");
    f.links.ArriveCommandData("");
    f.links.ArriveCommandData("{BEEP}");
    EXPECT_EQ(f.executed, (std::vector<std::string>{"{BEEP}", "{BEEP}"}));
}

TEST(ClientLinks, PasteIsEstablishedByTheNextTickAndFollowsTheItem) {
    LinksFixture f;
    f.client.Servers["Book1|Sheet1"] = {{"R1C1", "{SEND(now)}"}};
    f.links.PasteLink(LinkKind::Command, "Book1|Sheet1!R1C1");
    EXPECT_EQ(f.client.LinkAttempts, 0);

    f.links.Tick();
    EXPECT_TRUE(f.links.Active(LinkKind::Command));
    EXPECT_EQ(f.executed, (std::vector<std::string>{"{SEND(now)}"}));
    f.client.Change("Book1|Sheet1", "R1C1", "{BEEP}");
    EXPECT_EQ(f.executed.back(), "{BEEP}");

    f.links.Tick();  // no request: nothing new
    EXPECT_EQ(f.client.LinkAttempts, 1);
}

TEST(ClientLinks, OutputBufferLinkQueuesItsData) {
    LinksFixture f;
    f.client.Servers["Calc|Doc"] = {{"A1", "first\r\n"}};
    f.config.BufLinkApp = "Calc";
    f.config.BufLinkTopic = "Doc";
    f.config.BufLinkItem = "A1";
    f.config.BufLinkAuto = true;
    f.links.Activate();
    f.client.Change("Calc|Doc", "A1", "second\r\n");
    EXPECT_EQ(f.queued, "firstsecond");
}

TEST(ClientLinks, FailuresTellWhichLinkAndWhere) {
    struct Case {
        LinkKind Kind;
        const char* Text;
    };
    const Case cases[] = {
        {LinkKind::Command, "Cannot Establish DDE Command Link With: Book1,Sheet1,R1C1"},
        {LinkKind::OutputBuffer, "Cannot Establish DDE Output Buffer Link With: Book1,Sheet1,R1C1"},
    };
    for (const Case& c : cases) {
        LinksFixture f;
        f.links.PasteLink(c.Kind, "Book1|Sheet1!R1C1");
        f.links.Tick();
        ASSERT_EQ(f.prompts.Messages.size(), 1u);
        EXPECT_EQ(f.prompts.Messages[0].Text, c.Text);
        EXPECT_EQ(f.prompts.Messages[0].Title, "Tessaron");
        EXPECT_EQ(f.prompts.Messages[0].Icon, MessageIcon::None);
        EXPECT_EQ(f.prompts.Messages[0].Buttons, MessageButtons::Ok);
        EXPECT_FALSE(f.links.Active(c.Kind));
        EXPECT_FALSE(f.links.Requested(c.Kind));
    }
}

TEST(ClientLinks, LinkWithoutTopicIsNeverTriedAndStaysEditable) {
    LinksFixture f;
    f.links.PasteLink(LinkKind::Command, "NoBarHere");
    f.links.Tick();
    EXPECT_EQ(f.client.LinkAttempts, 0);
    EXPECT_TRUE(f.prompts.Messages.empty());
    EXPECT_EQ(f.config.CmdLinkApp, "NoBarHere");
    f.config.CmdLinkTopic = "Topic";
    f.client.Servers["NoBarHere|Topic"] = {{"", "x"}};
    f.links.Refresh(LinkKind::Command);
    f.links.Tick();
    EXPECT_TRUE(f.links.Active(LinkKind::Command));
}

TEST(ClientLinks, CommandLinkErrorSwitchesItOffQuietly) {
    LinksFixture f;
    f.client.Servers["A|T"] = {{"I", ""}};
    f.client.Servers["B|T"] = {{"I", ""}};
    f.links.PasteLink(LinkKind::Command, "A|T!I");
    f.links.PasteLink(LinkKind::OutputBuffer, "B|T!I");
    f.links.Tick();
    f.client.Vanish("A|T");
    f.client.Vanish("B|T");
    EXPECT_FALSE(f.links.Active(LinkKind::Command));
    // The output buffer link has no error handling: it stays as it was.
    EXPECT_TRUE(f.links.Active(LinkKind::OutputBuffer));
    EXPECT_TRUE(f.prompts.Messages.empty());
    f.links.Tick();
    EXPECT_EQ(f.client.LiveLinks(), 1);
}

TEST(ClientLinks, TerminateKeepsTheSettingsForRefresh) {
    LinksFixture f;
    f.client.Servers["A|T"] = {{"I", ""}};
    f.links.PasteLink(LinkKind::Command, "A|T!I");
    f.links.Tick();
    f.links.Terminate(LinkKind::Command);
    EXPECT_FALSE(f.links.Active(LinkKind::Command));
    EXPECT_EQ(f.client.LiveLinks(), 0);
    EXPECT_EQ(f.config.CmdLinkApp, "A");
    f.links.Refresh(LinkKind::Command);
    f.links.Tick();
    EXPECT_TRUE(f.links.Active(LinkKind::Command));
}

TEST(ClientLinks, ActivationEstablishesOnlyAutomaticLinks) {
    LinksFixture f;
    f.client.Servers["A|T"] = {{"I", ""}};
    f.config.CmdLinkApp = f.config.BufLinkApp = "A";
    f.config.CmdLinkTopic = f.config.BufLinkTopic = "T";
    f.config.CmdLinkItem = f.config.BufLinkItem = "I";
    f.config.CmdLinkAuto = true;
    f.links.Activate();
    EXPECT_TRUE(f.links.Active(LinkKind::Command));
    EXPECT_FALSE(f.links.Active(LinkKind::OutputBuffer));
}

TEST(EditMenu, EntriesFollowClipboardSettingsAndLinks) {
    Configuration config;
    EditMenuState none = ComputeEditMenuState(false, config, false, false);
    EXPECT_FALSE(none.PasteCommand || none.PasteBuffer || none.RefreshCommand || none.RefreshBuffer ||
                 none.TerminateCommand || none.TerminateBuffer);

    config.CmdLinkApp = "A";
    EXPECT_FALSE(ComputeEditMenuState(false, config, false, false).RefreshCommand);
    config.CmdLinkTopic = "T";
    EditMenuState some = ComputeEditMenuState(true, config, false, true);
    EXPECT_TRUE(some.PasteCommand && some.PasteBuffer && some.RefreshCommand && some.TerminateBuffer);
    EXPECT_FALSE(some.RefreshBuffer || some.TerminateCommand);
}

}  // namespace
}  // namespace tessaron
