// DeviceWatch on Qt: a QFileSystemWatcher on /dev, the stable-name folder and the folder of
// the followed path, and while the device is away a one-second timer as a fallback for
// changes the watcher does not report. Both only set a
// flag (and their events wake a sleeping tick); the tick then looks.
#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QTimer>
#include <string>
#include <vector>

#include "serial/adapter_match.h"
#include "serial/device_watch.h"

namespace tessaron {

class QtDeviceWatch : public QObject, public DeviceWatch {
public:
    QtDeviceWatch();

    void Follow(const std::string& path) override;
    void Seek() override;
    void Stop() override;
    bool TakeChange() override;
    bool Vanished() override { return vanished_; }
    std::string Locate() override;
    std::vector<SerialAdapter> Adapters() override;

private:
    void WatchFolders();
    void OnChange();
    // A cheap fingerprint of the device folders: the adapters are listed again only when it
    // changes.
    std::string FoldersStamp() const;

    QFileSystemWatcher watcher_;
    QTimer poll_;
    std::string path_;
    AdapterIdentity identity_;
    bool following_ = false;
    bool seeking_ = false;
    bool changed_ = false;
    bool vanished_ = false;
    std::string listedStamp_;
    std::vector<SerialAdapter> listed_;
};

}  // namespace tessaron
