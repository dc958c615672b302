#include <gtest/gtest.h>

#include <QFile>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <map>

#include "bus_support.h"
#include "platform/dbus/bus_names.h"
#include "platform/dbus/dbus_client.h"
#include "platform/dbus/dbus_server.h"
#include "transfer/dde/dde_server.h"

namespace tessaron {
namespace {

// Member name -> "(in types) -> (out types)", from introspection XML
// of the data-exchange interface.
std::map<std::string, std::string> Members(const QString& xml) {
    const int start = xml.indexOf("<interface name=\"org.tessaron.DataExchange1\"");
    const int end = xml.indexOf("</interface>", start);
    const QString body = xml.mid(start, end - start);
    std::map<std::string, std::string> members;
    QRegularExpression member(R"re(<(method|signal) name="(\w+)">(.*?)</\1>)re",
                              QRegularExpression::DotMatchesEverythingOption);
    QRegularExpression arg(R"re(<arg[^>]*type="([^"]+)"[^>]*>)re");
    for (auto m = member.globalMatch(body); m.hasNext();) {
        const auto match = m.next();
        // Inputs and outputs each in order; a signal's arguments have no direction.
        const bool signal = match.captured(1) == "signal";
        std::string in, out;
        for (auto a = arg.globalMatch(match.captured(3)); a.hasNext();) {
            const auto argMatch = a.next();
            const bool isOut = !signal && argMatch.captured(0).contains("direction=\"out\"");
            (isOut ? out : in) += argMatch.captured(1).toStdString() + " ";
        }
        std::string signature = "(";
        signature += in;
        signature += ") -> (";
        signature += out;
        signature += ")";
        members[match.captured(2).toStdString()] = std::move(signature);
    }
    return members;
}

struct NoItems : DataExchangeProvider {
    std::optional<std::string> RequestItem(const std::string&) override { return std::nullopt; }
    std::vector<std::string> ItemNames() override { return {}; }
    bool ExecuteCommand(const std::string&) override { return false; }
};

TEST(DataExchangeInterface, CommittedDescriptionMatchesWhatTheServerExports) {
    REQUIRE_SESSION_BUS();
    QFile file(TESSARON_SOURCE_DIR "/src/platform/dbus/org.tessaron.DataExchange1.xml");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const auto committed = Members(QString::fromUtf8(file.readAll()));
    EXPECT_EQ(committed.size(), 5u);

    NoItems provider;
    DBusDataExchangeServer server;
    const std::string topic = UniqueTopic("Intro");
    ASSERT_TRUE(server.Open("Tessaron", topic, provider).Ok);
    const ProcessResult live =
        RunChild("gdbus", {"introspect", "--session", "--dest",
                           QString::fromStdString(DataExchangeBusName("Tessaron", topic)), "--object-path",
                           "/org/tessaron/dde", "--xml"});
    ASSERT_EQ(live.ExitCode, 0) << live.Err;
    EXPECT_EQ(Members(QString::fromStdString(live.Out)), committed);
}

// Runs in a child process whose bus address leads nowhere.
TEST(NoSessionBus, ServingAndLinkingFailWithAClearReason) {
    if (qEnvironmentVariable("TESSARON_NO_BUS_CHILD") != "1") {
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("TESSARON_NO_BUS_CHILD", "1");
        env.insert("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/tessaron-no-bus");
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(),
                    {"--gtest_filter=NoSessionBus.ServingAndLinkingFailWithAClearReason"});
        ASSERT_TRUE(child.waitForFinished(60000));
        const std::string out = child.readAll().toStdString();
        EXPECT_EQ(child.exitCode(), 0) << out;
        EXPECT_NE(out.find("[  PASSED  ] 1 test"), std::string::npos) << out;
        return;
    }
    NoItems provider;
    DBusDataExchangeServer server;
    const ExchangeOpenResult result = server.Open("Tessaron", "COM1", provider);
    EXPECT_FALSE(result.Ok);
    EXPECT_NE(result.Error.find("no D-Bus session bus"), std::string::npos) << result.Error;
    DBusDataExchangeClient client;
    EXPECT_FALSE(client.Available());
    EXPECT_FALSE(client.Link("Tessaron", "COM1", "Field(1)", {}));
    EXPECT_EQ(client.Connect("Excel", "System", {}), nullptr);
}

}  // namespace
}  // namespace tessaron
