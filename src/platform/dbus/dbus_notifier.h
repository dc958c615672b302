// Desktop notifications over the session bus (org.freedesktop.Notifications, which GNOME, KDE
// Plasma, Xfce, dunst, mako and others serve). The call is made without waiting: without a
// session bus nothing is sent, and without a notification service the call fails unseen.
// A notification takes the place of the last one of its topic, so "Reconnected" replaces
// "Device lost" instead of piling up beside it.
#pragma once

#include <QDBusConnection>
#include <QObject>
#include <map>

#include "runtime/trouble_notices.h"

namespace tessaron {

inline constexpr const char* NotificationsService = "org.freedesktop.Notifications";
inline constexpr const char* NotificationsPath = "/org/freedesktop/Notifications";

class DBusDesktopNotifier : public QObject, public DesktopNotifier {
    Q_OBJECT
public:
    explicit DBusDesktopNotifier(QDBusConnection bus = QDBusConnection::sessionBus(),
                                 QObject* parent = nullptr);

    void Notify(const DesktopNotice& notice) override;

    // The notifications the service has answered for, by their id (tests).
    int Answered() const { return answered_; }

private:
    QDBusConnection bus_;
    std::map<NoticeTopic, uint32_t> shown_;  // the service's id of each topic's last notification
    int answered_ = 0;
};

}  // namespace tessaron
