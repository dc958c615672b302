// Telling whether a serial device that has appeared is the adapter that went away: the same
// USB serial number, vendor and product; or, for a device the system reports no USB details
// of, the same stable name (its link in /dev/serial/by-id). An adapter without a serial
// number cannot be told from another of its kind, so it is only ever taken back under the
// path it had.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tessaron {

// One serial device as the system lists it.
struct SerialAdapter {
    std::string Path;        // the device node (/dev/ttyUSB0)
    std::string StablePath;  // its /dev/serial/by-id/... link; empty when there is none
    std::string Description;
    std::string Manufacturer;
    std::string SerialNumber;
    std::optional<uint16_t> VendorId;
    std::optional<uint16_t> ProductId;
};

struct AdapterIdentity {
    bool Usb = false;  // VendorId/ProductId/SerialNumber tell the adapter
    uint16_t VendorId = 0;
    uint16_t ProductId = 0;
    std::string SerialNumber;
    std::string StableName;  // the file name of the stable link, for devices without USB details

    // Nothing tells this adapter apart: it is only reopened under its own path.
    bool Unknown() const { return !Usb && StableName.empty(); }
};

AdapterIdentity IdentityOf(const SerialAdapter& adapter);

// The adapter of `adapters` that is the one `wanted` describes; nullopt when none is (or
// when `wanted` is unknown).
std::optional<SerialAdapter> FindSameAdapter(const AdapterIdentity& wanted,
                                             const std::vector<SerialAdapter>& adapters);

// Whether the device now at the lost adapter's own path may be taken for it: when the system
// tells something of that device, it must be the same adapter (another adapter that got the
// node is not the instrument); when it tells nothing, the path decides.
bool MayBeSameAdapter(const AdapterIdentity& wanted, const std::optional<SerialAdapter>& atPath);

// The file name of a path (after the last '/').
std::string FileNameOf(const std::string& path);

}  // namespace tessaron
