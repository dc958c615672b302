#include "platform/serial/serial_adapters.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <cstdlib>

#include "platform/serial/sysfs_serial_devices.h"

namespace tessaron {

namespace {

std::string LocalPath(const QString& path) { return path.toLocal8Bit().toStdString(); }
QString QtPath(const std::string& path) {
    return QString::fromLocal8Bit(path.data(), static_cast<qsizetype>(path.size()));
}

}  // namespace

std::string StableNameFolder() {
    const char* folder = std::getenv("TESSARON_SERIAL_BY_ID_DIR");
    return folder && *folder ? folder : "/dev/serial/by-id";
}

std::string CanonicalDevicePath(const std::string& path) {
    const QString canonical = QFileInfo(QtPath(path)).canonicalFilePath();
    return canonical.isEmpty() ? path : LocalPath(canonical);
}

std::vector<SerialAdapter> ListSerialAdapters() {
    std::vector<SerialAdapter> adapters = SysfsSerialDevices(SysfsRoot());
    const QDir folder(QtPath(StableNameFolder()));
    for (const QFileInfo& link : folder.entryInfoList(QDir::Files | QDir::System, QDir::Name)) {
        // The link's target as written, and where it leads now: a device the kernel lists may
        // have no node under /dev that the link could lead to (a tree of the tests).
        const std::string written = LocalPath(QDir::cleanPath(link.symLinkTarget()));
        const std::string target = LocalPath(link.canonicalFilePath());
        auto it = std::find_if(adapters.begin(), adapters.end(), [&](const SerialAdapter& a) {
            return a.Path == written || (!target.empty() && a.Path == target);
        });
        if (it == adapters.end()) {
            if (target.empty()) continue;  // a link to nothing
            SerialAdapter adapter;
            adapter.Path = target;
            adapters.push_back(std::move(adapter));
            it = adapters.end() - 1;
        }
        if (it->StablePath.empty()) it->StablePath = LocalPath(link.absoluteFilePath());
    }
    std::stable_partition(adapters.begin(), adapters.end(),
                          [](const SerialAdapter& a) { return !a.StablePath.empty(); });
    return adapters;
}

}  // namespace tessaron
