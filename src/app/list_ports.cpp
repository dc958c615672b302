// tessaron --list-ports [--json] [--port COMn=PATH]...: the serial devices the kernel lists,
// those the stable names lead to, and those the COM map names (a pseudo terminal, a socat
// link), each with the COM names that lead to it and whether it can be opened now.
#include <sys/stat.h>

#include <QCoreApplication>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "app/cli/port_listing.h"
#include "app/cli/stderr_prompts.h"
#include "app/commands.h"
#include "platform/qt/qt_settings_store.h"
#include "platform/serial/device_access.h"
#include "platform/serial/serial_adapters.h"
#include "serial/com_port_map.h"

namespace tessaron {

namespace {

bool CharacterDevice(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISCHR(info.st_mode);
}

// The device every COM name leads to now, where there is one.
std::vector<std::pair<std::string, std::string>> ComDevices(const ComPortMap& map) {
    std::vector<std::pair<std::string, std::string>> devices;
    for (int n = 1; n <= MaxComNumber; ++n) {
        const std::string name = PortNameFor(n - 1);
        const std::string path = map.DevicePath(name);
        if (!path.empty()) devices.emplace_back(name, CanonicalDevicePath(path));
    }
    return devices;
}

}  // namespace

int ListPortsCommand(const CommandLine& line) {
    static int argc = 1;
    static char name[] = "tessaron";
    static char* argv[] = {name, nullptr};
    QCoreApplication qapp(argc, argv);

    QtSettingsStore settings;
    ComPortMap map(&settings);
    for (const std::string& text : line.PortOverrides) map.AddOverride(text);
    const auto comDevices = ComDevices(map);

    std::vector<ListedPort> ports;
    for (SerialAdapter& adapter : ListSerialAdapters()) ports.push_back({std::move(adapter), {}, {}});
    // What the map names beyond the defaults (a pseudo terminal, a socat or rfcomm device).
    for (const auto& [com, path] : comDevices) {
        const int number = ComNumber(com).value_or(0);
        if (map.DevicePath(com) == DefaultDevicePath(number) || !CharacterDevice(path)) continue;
        const std::string& device = path;  // clang 14 cannot capture a structured binding
        const bool listed = std::any_of(ports.begin(), ports.end(),
                                        [&](const ListedPort& p) { return p.Adapter.Path == device; });
        if (!listed) ports.push_back({SerialAdapter{path, {}, {}, {}, {}, {}, {}}, {}, {}});
    }
    for (ListedPort& port : ports) {
        for (const auto& [com, path] : comDevices)
            if (path == port.Adapter.Path) port.ComNames.push_back(com);
        if (port.Adapter.Description.empty() && port.Adapter.Path.rfind("/dev/pts/", 0) == 0)
            port.Adapter.Description = "pseudo terminal";
        port.Use = DeviceUse(port.Adapter.Path);
    }

    const std::string text = line.Json ? PortJson(ports) : ports.empty() ? std::string() : PortTable(ports);
    std::fwrite(text.data(), 1, text.size(), stdout);
    if (ports.empty() && !line.Json) PrintToolMessage("no serial devices found");
    for (const std::string& hint : PortAccessHints(ports)) PrintToolMessage(hint);
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        PrintToolMessage(std::string("cannot write to standard output: ") + std::strerror(errno));
        return 1;
    }
    return 0;
}

}  // namespace tessaron
