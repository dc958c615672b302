#include <gtest/gtest.h>

#include "fakes/fake_data_exchange.h"
#include "transfer/dde/execute_client.h"

namespace tessaron {
namespace {

// One record as delivery drives the client: connect when needed, then execute.
void Record(DdeExecuteClient& client, const std::string& command) {
    if (!client.IsConnected() && !command.empty()) client.Connect("Excel", "System");
    client.Execute(command);
}

TEST(DdeExecuteClient, NoCommandNeverConnects) {
    FakeDataExchangeClient bus;
    bus.Servers["Excel|System"] = {};
    DdeExecuteClient client(&bus);
    client.DdeInit();
    for (int i = 0; i < 3; ++i) Record(client, "");
    EXPECT_EQ(bus.ConnectAttempts, 0);
    EXPECT_TRUE(bus.Executed.empty());
}

TEST(DdeExecuteClient, AbsentTargetIsTriedOncePerRecordUntilItAppears) {
    FakeDataExchangeClient bus;
    DdeExecuteClient client(&bus);
    client.DdeInit();
    Record(client, "[Update]");
    Record(client, "[Update]");
    EXPECT_EQ(bus.ConnectAttempts, 2);
    EXPECT_TRUE(bus.Executed.empty());

    bus.Servers["Excel|System"] = {};
    Record(client, "[Update]");
    Record(client, "[Update]");
    EXPECT_EQ(bus.ConnectAttempts, 3);
    EXPECT_EQ(bus.Executed, (std::vector<std::string>{"Excel|System:[Update]", "Excel|System:[Update]"}));
}

TEST(DdeExecuteClient, TargetGoingAwayMakesTheNextRecordReconnect) {
    FakeDataExchangeClient bus;
    bus.Servers["Excel|System"] = {};
    DdeExecuteClient client(&bus);
    client.DdeInit();
    Record(client, "go");
    bus.Vanish("Excel|System");
    EXPECT_FALSE(client.Connected());
    Record(client, "go");  // target absent: one attempt, nothing sent
    bus.Servers["Excel|System"] = {};
    Record(client, "go");
    EXPECT_EQ(bus.ConnectAttempts, 3);
    EXPECT_EQ(bus.Executed.size(), 2u);
}

TEST(DdeExecuteClient, ReinitialisedWhileAnExecuteWaits) {
    FakeDataExchangeClient bus;
    bus.Servers["Excel|System"] = {};
    DdeExecuteClient client(&bus);
    client.DdeInit();
    bus.DuringExecute = [&] { client.DdeInit(); };  // a reload arriving during the wait
    Record(client, "go");
    EXPECT_EQ(bus.Executed, (std::vector<std::string>{"Excel|System:go"}));
    EXPECT_FALSE(client.Connected());
    EXPECT_FALSE(bus.Conversations.back()->Alive);
}

TEST(DdeExecuteClient, UninitialisedOrWithoutBusNothingConnects) {
    FakeDataExchangeClient bus;
    bus.Servers["Excel|System"] = {};
    DdeExecuteClient before(&bus);
    EXPECT_FALSE(before.Connect("Excel", "System"));
    before.DdeInit();
    EXPECT_TRUE(before.Connect("Excel", "System"));
    before.DdeUninit();
    EXPECT_FALSE(before.Connected());
    EXPECT_FALSE(bus.Conversations.back()->Alive);

    DdeExecuteClient noBus(nullptr);
    noBus.DdeInit();
    EXPECT_FALSE(noBus.Connect("Excel", "System"));
    noBus.Execute("x");
}

}  // namespace
}  // namespace tessaron
