#include "app/cli/port_listing.h"

#include <gtest/gtest.h>

namespace tessaron {
namespace {

ListedPort Refused(const std::string& group, const std::string& owner, bool afterLogin) {
    ListedPort p;
    p.Adapter.Path = "/dev/ttyUSB0";
    p.Use.State = PortUseState::NoAccess;
    p.Use.Group = group;
    p.Use.Owner = owner;
    p.Use.GroupAfterLogin = afterLogin;
    return p;
}

TEST(PortListing, ARefusedDeviceSaysWhatWouldLetTheUserOpenIt) {
    const struct {
        ListedPort port;
        const char* hint;
    } cases[] = {
        {Refused("dialout", "root", false),
         "/dev/ttyUSB0: permission denied; the device belongs to the group dialout: add your user to it "
         "(sudo usermod -aG dialout $USER), then log out and in again"},
        {Refused("dialout", "root", true),
         "/dev/ttyUSB0: permission denied; you were added to the group dialout after you logged in: log out "
         "and in "
         "again"},
        {Refused("", "ann", false), "/dev/ttyUSB0: permission denied; only ann may open it"},
        {Refused("root", "root", false), "/dev/ttyUSB0: permission denied; only root may open it"},
    };
    for (const auto& c : cases) EXPECT_EQ(PortAccessHints({c.port}), std::vector<std::string>{c.hint});
    ListedPort free;
    free.Adapter.Path = "/dev/ttyS0";
    EXPECT_TRUE(PortAccessHints({free}).empty());
}

// Device names are the system's UTF-8: kept as they are, with what is not UTF-8 replaced, so
// that the JSON stays valid.
TEST(PortListing, JsonNamesTheHolderAndKeepsTheSystemsText) {
    ListedPort p;
    p.Adapter.Path = "/dev/ttyACM0";
    p.Adapter.Description = "Waage \xC3\xBC \"B\" \xFF";
    p.ComNames = {"COM2", "COM65"};
    p.Use.State = PortUseState::InUse;
    p.Use.HolderPid = 4242;
    p.Use.HolderName = "minicom";
    EXPECT_EQ(PortJson({p}),
              "[\n{\"device\":\"/dev/"
              "ttyACM0\",\"stable_name\":null,\"com\":[\"COM2\",\"COM65\"],\"state\":\"in use\","
              "\"holder_pid\":4242,\"holder_name\":\"minicom\",\"group\":null,\"vendor_id\":null,\"product_"
              "id\":null,"
              "\"serial_number\":null,\"description\":\"Waage \xC3\xBC \\\"B\\\" "
              "\xEF\xBF\xBD\",\"manufacturer\":null}\n]\n");
    const std::string table = PortTable({p});
    EXPECT_NE(table.find("/dev/ttyACM0  COM2,COM65  in use by minicom (PID 4242)  -    -       Waage"),
              std::string::npos)
        << table;
}

}  // namespace
}  // namespace tessaron
