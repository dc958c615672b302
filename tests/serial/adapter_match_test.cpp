// Which device that has appeared is the adapter that went away.
#include <gtest/gtest.h>

#include "serial/adapter_match.h"

namespace tessaron {
namespace {

SerialAdapter Usb(const std::string& path, uint16_t vendor, uint16_t product, const std::string& serial,
                  const std::string& stable = "") {
    SerialAdapter a;
    a.Path = path;
    a.VendorId = vendor;
    a.ProductId = product;
    a.SerialNumber = serial;
    a.StablePath = stable;
    return a;
}

SerialAdapter Plain(const std::string& path, const std::string& stable) {
    SerialAdapter a;
    a.Path = path;
    a.StablePath = stable;
    return a;
}

TEST(AdapterMatch, FindsTheSameAdapterUnderAnotherNameAndNothingElse) {
    const std::vector<SerialAdapter> now = {
        Usb("/dev/ttyUSB0", 0x0403, 0x6001, "B2"),              // same kind, another serial number
        Usb("/dev/ttyUSB1", 0x067b, 0x2303, "A1"),              // same serial number, another product
        Usb("/dev/ttyUSB2", 0x0403, 0x6001, "A1"),              // the one
        Plain("/dev/pts/7", "/x/by-id/usb-Acme_Scale_SN4711"),  // known by its stable name only
        Usb("/dev/ttyACM0", 0x2341, 0x0043, ""),                // no serial number
    };
    struct Case {
        const char* name;
        SerialAdapter gone;
        std::string expected;  // empty: none
    };
    const Case cases[] = {
        {"serial number, vendor and product", Usb("/dev/ttyUSB0", 0x0403, 0x6001, "A1"), "/dev/ttyUSB2"},
        {"an unknown serial number", Usb("/dev/ttyUSB0", 0x0403, 0x6001, "Z9"), ""},
        {"the stable name of a device without USB details",
         Plain("/dev/pts/3", "/dev/serial/by-id/usb-Acme_Scale_SN4711"), "/dev/pts/7"},
        {"another stable name", Plain("/dev/pts/3", "/dev/serial/by-id/usb-Other_SN1"), ""},
        {"an adapter without a serial number is never taken for another",
         Usb("/dev/ttyACM1", 0x2341, 0x0043, "", "/dev/serial/by-id/usb-Arduino"), ""},
        {"a device with nothing to tell it by", Plain("/dev/ttyS0", ""), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto found = FindSameAdapter(IdentityOf(c.gone), now);
        EXPECT_EQ(found ? found->Path : std::string(), c.expected);
    }
}

}  // namespace
}  // namespace tessaron

namespace tessaron {
namespace {

TEST(AdapterMatch, TheOwnPathCountsUnlessAnotherAdapterHasTakenIt) {
    const AdapterIdentity scale = IdentityOf(Usb("/dev/ttyUSB0", 0x0403, 0x6001, "A1"));
    struct Case {
        const char* name;
        AdapterIdentity wanted;
        std::optional<SerialAdapter> atPath;
        bool expected;
    };
    const Case cases[] = {
        {"the same adapter", scale, Usb("/dev/ttyUSB0", 0x0403, 0x6001, "A1"), true},
        {"another adapter with a serial number", scale, Usb("/dev/ttyUSB0", 0x0403, 0x6001, "B2"), false},
        {"another adapter without one", scale, Usb("/dev/ttyUSB0", 0x2341, 0x0043, ""), false},
        {"a device the system tells nothing of", scale, std::nullopt, true},
        {"an adapter nothing told apart", AdapterIdentity{}, Usb("/dev/ttyUSB0", 0x0403, 0x6001, "B2"), true},
        {"another stable name", IdentityOf(Plain("/dev/pts/3", "/d/usb-Acme")),
         Plain("/dev/pts/3", "/d/usb-Other"), false},
        {"no stable name now", IdentityOf(Plain("/dev/pts/3", "/d/usb-Acme")), Plain("/dev/pts/3", ""), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(MayBeSameAdapter(c.wanted, c.atPath), c.expected);
    }
}

}  // namespace
}  // namespace tessaron
