#include "platform/serial/sysfs_serial_devices.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>

namespace tessaron {

namespace fs = std::filesystem;

namespace {

// The first line of a sysfs attribute; empty when there is none.
std::string Attribute(const fs::path& file) {
    std::ifstream in(file);
    std::string line;
    std::getline(in, line);
    while (!line.empty() && (line.back() == ' ' || line.back() == '\r')) line.pop_back();
    return line;
}

std::optional<uint16_t> HexId(const std::string& text) {
    unsigned value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
    if (error != std::errc() || end != text.data() + text.size() || text.empty() || value > 0xFFFF)
        return std::nullopt;
    return static_cast<uint16_t>(value);
}

// The USB device a tty's device hangs on (the first folder upwards with idVendor), without
// leaving the sysfs tree.
std::optional<fs::path> UsbDeviceOf(fs::path device, const fs::path& root) {
    for (int depth = 0; depth < 8 && !device.empty(); ++depth) {
        std::error_code error;
        if (fs::exists(device / "idVendor", error)) return device;
        const fs::path parent = device.parent_path();
        if (parent == device || parent == root || parent.native().size() < root.native().size()) break;
        device = parent;
    }
    return std::nullopt;
}

}  // namespace

std::string SysfsRoot() {
    const char* root = std::getenv("TESSARON_SYSFS_DIR");
    return root && *root ? root : "/sys";
}

std::vector<SerialAdapter> SysfsSerialDevices(const std::string& sysfsRoot) {
    std::vector<SerialAdapter> devices;
    std::error_code error;
    const fs::path root = fs::weakly_canonical(sysfsRoot, error);
    for (const fs::directory_entry& entry : fs::directory_iterator(root / "class" / "tty", error)) {
        const fs::path& tty = entry.path();
        const std::string name = tty.filename().string();
        std::error_code missing;
        const fs::path device = fs::canonical(tty / "device", missing);
        // Virtual terminals, the console and pseudo terminals have no device behind them.
        if (missing) continue;
        // A serial-core port tells its UART type; 0 is a port without one.
        if (fs::exists(tty / "type", missing) && Attribute(tty / "type") == "0") continue;
        SerialAdapter adapter;
        adapter.Path = "/dev/" + name;
        if (const auto usb = UsbDeviceOf(device, root)) {
            adapter.VendorId = HexId(Attribute(*usb / "idVendor"));
            adapter.ProductId = HexId(Attribute(*usb / "idProduct"));
            adapter.SerialNumber = Attribute(*usb / "serial");
            adapter.Description = Attribute(*usb / "product");
            adapter.Manufacturer = Attribute(*usb / "manufacturer");
        }
        devices.push_back(std::move(adapter));
    }
    std::sort(devices.begin(), devices.end(),
              [](const SerialAdapter& a, const SerialAdapter& b) { return a.Path < b.Path; });
    return devices;
}

}  // namespace tessaron
