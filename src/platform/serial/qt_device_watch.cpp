#include "platform/serial/qt_device_watch.h"

#include <sys/stat.h>

#include <QFileInfo>
#include <algorithm>

#include "platform/serial/serial_adapters.h"

namespace tessaron {

namespace {

constexpr int PollIntervalMs = 1000;

std::string FolderOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

bool Exists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0;  // follows links: a dangling link is no device
}

}  // namespace

QtDeviceWatch::QtDeviceWatch() {
    poll_.setInterval(PollIntervalMs);
    QObject::connect(&poll_, &QTimer::timeout, this, [this] {
        WatchFolders();  // a folder may have appeared (/dev/serial/by-id with the first adapter)
        changed_ = true;
    });
    QObject::connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, [this] { OnChange(); });
}

void QtDeviceWatch::WatchFolders() {
    // Only folders where the adapter's names appear: a folder that changes for other reasons
    // (/dev/pts, whenever a terminal opens) would wake the program for nothing.
    std::vector<std::string> folders = {"/dev", StableNameFolder(), FolderOf(StableNameFolder())};
    if (!path_.empty()) folders.push_back(FolderOf(path_));
    QStringList wanted;
    for (const std::string& folder : folders) {
        const QString name = QString::fromLocal8Bit(folder.data(), static_cast<qsizetype>(folder.size()));
        if (!wanted.contains(name) && QFileInfo(name).isDir()) wanted.push_back(name);
    }
    const QStringList watched = watcher_.directories();
    QStringList gone, added;
    for (const QString& name : watched)
        if (!wanted.contains(name)) gone.push_back(name);
    for (const QString& name : wanted)
        if (!watched.contains(name)) added.push_back(name);
    if (!gone.isEmpty()) watcher_.removePaths(gone);
    if (!added.isEmpty()) watcher_.addPaths(added);
}

void QtDeviceWatch::OnChange() {
    changed_ = true;
    if (following_ && !seeking_ && !Exists(path_)) vanished_ = true;
    WatchFolders();
}

void QtDeviceWatch::Follow(const std::string& path) {
    path_ = path;
    following_ = true;
    seeking_ = false;
    vanished_ = false;
    changed_ = false;
    poll_.stop();
    // Which adapter this is, while it is here to be asked.
    const std::string canonical = CanonicalDevicePath(path);
    identity_ = {};
    for (const SerialAdapter& adapter : ListSerialAdapters())
        if (adapter.Path == canonical || adapter.StablePath == path) identity_ = IdentityOf(adapter);
    WatchFolders();
}

void QtDeviceWatch::Seek() {
    seeking_ = true;
    vanished_ = false;
    changed_ = true;  // it may be back already
    listedStamp_.clear();
    WatchFolders();
    poll_.start();
}

void QtDeviceWatch::Stop() {
    following_ = seeking_ = vanished_ = changed_ = false;
    poll_.stop();
    const QStringList watched = watcher_.directories();
    if (!watched.isEmpty()) watcher_.removePaths(watched);
}

bool QtDeviceWatch::TakeChange() { return std::exchange(changed_, false); }

std::string QtDeviceWatch::FoldersStamp() const {
    std::string stamp;
    for (const std::string& folder : {std::string("/dev"), StableNameFolder()}) {
        struct stat st {};
        if (::stat(folder.c_str(), &st) == 0)
            stamp += std::to_string(st.st_mtim.tv_sec) + "." + std::to_string(st.st_mtim.tv_nsec) + ";";
        else
            stamp += "-;";
    }
    return stamp;
}

std::vector<SerialAdapter> QtDeviceWatch::Adapters() { return ListSerialAdapters(); }

std::string QtDeviceWatch::Locate() {
    // A pseudo terminal's number goes to the next one opened: a node at that path again is
    // another program's terminal, never the device that went away.
    if (path_.rfind("/dev/pts/", 0) == 0) return {};
    const bool here = Exists(path_);
    if (here && identity_.Unknown()) return path_;
    if (identity_.Unknown()) return {};
    const std::string stamp = FoldersStamp();
    if (stamp != listedStamp_) {
        listed_ = ListSerialAdapters();
        listedStamp_ = stamp;
    }
    if (here) {
        const std::string canonical = CanonicalDevicePath(path_);
        std::optional<SerialAdapter> atPath;
        for (const SerialAdapter& adapter : listed_)
            if (adapter.Path == canonical) atPath = adapter;
        if (MayBeSameAdapter(identity_, atPath)) return path_;
    }
    // Under its stable name when it has one, so that it is followed by that name from now on.
    const auto same = FindSameAdapter(identity_, listed_);
    if (!same) return {};
    return same->StablePath.empty() ? same->Path : same->StablePath;
}

}  // namespace tessaron
