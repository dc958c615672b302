#include "platform/serial/serial_adapters.h"

#include <QDir>
#include <QFileInfo>
#include <QSerialPortInfo>
#include <algorithm>
#include <cstdlib>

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
    std::vector<SerialAdapter> adapters;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) {
        SerialAdapter adapter;
        adapter.Path = CanonicalDevicePath(LocalPath(info.systemLocation()));
        adapter.Description = info.description().toStdString();
        adapter.Manufacturer = info.manufacturer().toStdString();
        adapter.SerialNumber = info.serialNumber().toStdString();
        if (info.hasVendorIdentifier()) adapter.VendorId = info.vendorIdentifier();
        if (info.hasProductIdentifier()) adapter.ProductId = info.productIdentifier();
        adapters.push_back(std::move(adapter));
    }
    const QDir folder(QtPath(StableNameFolder()));
    for (const QFileInfo& link : folder.entryInfoList(QDir::Files | QDir::System, QDir::Name)) {
        const std::string target = LocalPath(link.canonicalFilePath());
        if (target.empty()) continue;  // a link to nothing
        auto it = std::find_if(adapters.begin(), adapters.end(),
                               [&](const SerialAdapter& a) { return a.Path == target; });
        if (it == adapters.end()) {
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
