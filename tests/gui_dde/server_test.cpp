#include <gtest/gtest.h>

#include <QLineEdit>

#include "dde_window_support.h"
#include "fakes/fake_data_exchange.h"

namespace tessaron {
namespace {

using gui_dde_test::ActiveWindow;

TEST(RuntimeWindowServer, DdeServerModeAnswersRequestsAndTakesCommandsOverTheBus) {
    ASSERT_SESSION_BUS();
    ActiveWindow a([](Configuration& c) { c.NumFields = 1; });
    ASSERT_NE(a.window, nullptr);
    ASSERT_TRUE(a.Record("12.5\r"));
    EXPECT_EQ(a.window->FieldText(1), "12.5");

    const ProcessResult field = GdbusCall(a.BusName(), "Request", {"Field(1)"});
    EXPECT_EQ(field.ExitCode, 0) << field.Err;
    EXPECT_EQ(field.Out, "('12.5',)\n");
    const ProcessResult count = GdbusCall(a.BusName(), "Request", {"RecordNumber"});
    EXPECT_EQ(count.Out, "('1',)\n") << count.Err;

    const ProcessResult suspend = GdbusCall(a.BusName(), "Execute", {"{SUSPEND}"});
    EXPECT_EQ(suspend.Out, "(true,)\n") << suspend.Err;
    EXPECT_TRUE(a.window->Session().IsSuspended());
    EXPECT_TRUE(a.window->windowTitle().contains(" (S)"));
    const ProcessResult unknown = GdbusCall(a.BusName(), "Execute", {"{FOO}"});
    EXPECT_EQ(unknown.Out, "(false,)\n") << unknown.Err;
}

TEST(RuntimeWindowServer, OtherModesServeTheItemsToo) {
    ASSERT_SESSION_BUS();
    ActiveWindow a([](Configuration& c) {
        c.TransferMode = 2;
        c.LogFileName = "";  // nothing to append to; the items are what matters here
    });
    ASSERT_NE(a.window, nullptr);
    const ProcessResult items = GdbusCall(a.BusName(), "Items", {});
    EXPECT_EQ(items.Out,
              "(['Field(1)', 'RecordNumber', 'DateTime', 'PortState', 'RecordCount', 'LastRecordTime', "
              "'DatabaseState'],)\n")
        << items.Err;
    // The virtual instrument is no port.
    EXPECT_EQ(GdbusCall(a.BusName(), "Request", {"PortState"}).Out, "('closed',)\n");
}

// Counts what the window asks of a participant (the hot keys join this way).
class CountingParticipant : public SessionParticipant {
public:
    int Registered = 0, Unregistered = 0;
    void RegisterHotKeys(RuntimeSession&) override { ++Registered; }
    void UnregisterHotKeys(RuntimeSession&) override { ++Unregistered; }
};

TEST(RuntimeWindowServer, ConfigCommandRebuildsTheWindowKeepsTheTopicAndReleasesTheHotKeys) {
    ASSERT_SESSION_BUS();
    CountingParticipant hotKeys;
    ActiveWindow a({}, ActivationMode::Test,
                   [&](RuntimeWindowServices& s) { s.Participants.push_back(&hotKeys); });
    ASSERT_NE(a.window, nullptr);
    const std::string topic = a.rig.Config().DdeTopic;
    const std::string file = a.rig.WriteConfig("Three.qr3", [](Configuration& c) {
        c.NumFields = 3;
        c.TransferMode = 1;
        c.DdeTopic = "ElseWhere";
        c.StringText[2] = "P\r";
        c.StringCaption[2] = "Print";
    });
    const ProcessResult reload =
        GdbusCall(a.BusName(), "Execute", {"{CONFIG(" + QString::fromStdString(file) + ")}"});
    EXPECT_EQ(reload.Out, "(true,)\n") << reload.Err;
    gui_test::FlushDeletes();

    ASSERT_EQ(a.form->Runtime(), a.window);  // the same window, activated afresh
    EXPECT_NE(a.Find<QLineEdit>("Field3"), nullptr);
    EXPECT_TRUE(a.Find<QWidget>("StringButton2")->isVisibleTo(a.window));
    EXPECT_EQ(a.window->DataExchange().Server().Topic(), topic);
    EXPECT_EQ(hotKeys.Registered, 2);
    EXPECT_EQ(hotKeys.Unregistered, 1);
    const ProcessResult items = GdbusCall("org.tessaron.dde.Tessaron." + topic, "Items", {});
    EXPECT_EQ(items.Out,
              "(['Field(1)', 'Field(2)', 'Field(3)', 'RecordNumber', 'DateTime', 'PortState', 'RecordCount', "
              "'LastRecordTime', 'DatabaseState'],)\n")
        << items.Err;
}

TEST(RuntimeWindowServer, WithoutABusActivationStillWorksAndSaysSoOncePerRun) {
    FakeDataExchangeServer noBus;
    noBus.Refuse = true;
    ActiveWindow a({}, ActivationMode::VirtualInstrument, {},
                   [&](StationBackends& b) { b.ExchangeServer = &noBus; });
    ASSERT_NE(a.window, nullptr);
    ASSERT_TRUE(a.Record("12.5\r"));
    EXPECT_EQ(a.window->FieldText(1), "12.5");
    ASSERT_EQ(a.rig.Prompts.Messages.size(), 1u);
    EXPECT_NE(a.rig.Prompts.Messages[0].Text.find("Data exchange is not available"), std::string::npos)
        << a.rig.Prompts.Messages[0].Text;
    EXPECT_NE(a.rig.Prompts.Messages[0].Text.find("no bus"), std::string::npos);

    a.window->OnExit();
    gui_test::FlushDeletes();
    a.Activate(ActivationMode::VirtualInstrument);
    ASSERT_NE(a.window, nullptr);
    ASSERT_TRUE(a.Record("13\r"));
    EXPECT_EQ(a.rig.Prompts.Messages.size(), 1u);
}

TEST(RuntimeWindowServer, InModesThatDoNotDeliverByDataExchangeAMissingBusShowsNoMessageBox) {
    FakeDataExchangeServer noBus;
    noBus.Refuse = true;
    ActiveWindow a([](Configuration& c) { c.TransferMode = 2; }, ActivationMode::VirtualInstrument, {},
                   [&](StationBackends& b) { b.ExchangeServer = &noBus; });
    ASSERT_NE(a.window, nullptr);
    a.rig.Config().LogFileName = a.rig.Folder.File("records.log");
    ASSERT_TRUE(a.Record("12.5\r"));
    EXPECT_TRUE(a.rig.Prompts.Messages.empty());
}

}  // namespace
}  // namespace tessaron
