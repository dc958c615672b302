#include <gtest/gtest.h>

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

}  // namespace
}  // namespace tessaron
