#include <gtest/gtest.h>

#include <QDBusConnection>

#include "platform/dbus/bus_names.h"

namespace tessaron {
namespace {

TEST(BusNames, EncodeKeepsLettersAndDigitsAndEscapesTheRest) {
    struct Case {
        std::string In, Out;
    };
    const Case cases[] = {
        {"Tessaron", "Tessaron"}, {"COM1", "COM1"},         {"My Scale", "My_20Scale"},
        {"3D", "_33D"},           {"COM10", "COM10"},       {"a_b", "a_5Fb"},
        {"x.y-z", "x_2Ey_2Dz"},   {"\xe9t\xe9", "_E9t_E9"}, {std::string("\0", 1), "_00"},
    };
    for (const Case& c : cases) EXPECT_EQ(EncodeBusNameElement(c.In), c.Out) << c.In;
    EXPECT_EQ(DataExchangeBusName("Tessaron", "COM1"), "org.tessaron.dde.Tessaron.COM1");
    EXPECT_EQ(DataExchangeBusName("Tessaron", "My Scale"), "org.tessaron.dde.Tessaron.My_20Scale");
}

TEST(BusNames, EveryApplicationAndTopicGivesANameTheBusTakes) {
    EXPECT_EQ(DataExchangeBusName("Tessaron", ""), "org.tessaron.dde.Tessaron._");
    EXPECT_EQ(DataExchangeBusName("", "COM1"), "org.tessaron.dde._.COM1");
    // 300 characters that each take three: cut, with a digest of the whole text.
    const std::string longTopic(300, '!'), otherLongTopic = std::string(299, '!') + "?";
    const std::string name = DataExchangeBusName("Tessaron", longTopic);
    EXPECT_LE(name.size(), 255u);
    EXPECT_EQ(name.substr(0, 30), "org.tessaron.dde.Tessaron._21_");
    EXPECT_NE(name, DataExchangeBusName("Tessaron", otherLongTopic));
    EXPECT_LE(DataExchangeBusName(longTopic, longTopic).size(), 255u);

    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) GTEST_SKIP() << "no session bus";
    for (const std::string& busName :
         {name, DataExchangeBusName("", ""), DataExchangeBusName(longTopic, longTopic)}) {
        EXPECT_TRUE(bus.registerService(QString::fromStdString(busName))) << busName;
        bus.unregisterService(QString::fromStdString(busName));
    }
}

}  // namespace
}  // namespace tessaron
