// Desktop notifications against a small notification service on a bus of the test's own:
// what Notify carries, that a notification of the same topic replaces the one before, and
// that without a service nothing waits or breaks.
#include <gtest/gtest.h>

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QProcess>
#include <QVariantMap>
#include <memory>

#include "bus_support.h"
#include "platform/dbus/dbus_notifier.h"

namespace tessaron {
namespace {

// A dbus-daemon of the test's own, ended with it.
class PrivateBus {
public:
    PrivateBus() {
        daemon_.start("dbus-daemon", {"--session", "--nofork", "--print-address"});
        if (!daemon_.waitForStarted(10000)) return;
        WaitFor([&] { return daemon_.canReadLine(); }, 10000);
        address_ = QString::fromUtf8(daemon_.readLine()).trimmed();
    }
    ~PrivateBus() {
        daemon_.terminate();
        daemon_.waitForFinished(5000);
    }
    QDBusConnection Connect(const QString& name) { return QDBusConnection::connectToBus(address_, name); }
    bool Ok() const { return !address_.isEmpty(); }

private:
    QProcess daemon_;
    QString address_;
};

// The notification service: keeps every Notify and answers with ids 41, 42, ...
class NotificationService : public QDBusVirtualObject {
public:
    std::vector<QList<QVariant>> Calls;
    uint NextId = 41;

    QString introspect(const QString&) const override { return {}; }
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        if (message.member() != "Notify") return false;
        Calls.push_back(message.arguments());
        connection.send(message.createReply(QVariant::fromValue(NextId++)));
        return true;
    }
};

TEST(DesktopNotifier, NotifyCarriesTheTextsAndTheUrgencyAndReplacesTheTopicsLastNotification) {
    PrivateBus bus;
    if (!bus.Ok()) GTEST_SKIP() << "no dbus-daemon";
    QDBusConnection service = bus.Connect("notification-service");
    NotificationService notifications;
    ASSERT_TRUE(service.registerVirtualObject(NotificationsPath, &notifications));
    ASSERT_TRUE(service.registerService(NotificationsService));

    DBusDesktopNotifier notifier(bus.Connect("notifier"));
    notifier.Notify({NoticeTopic::Device, NoticeUrgency::Critical, "Device lost at 14:03:22",
                     "COM1: device lost at 14:03:22: /dev/ttyUSB0 has gone away\nwaiting \x80"});
    ASSERT_TRUE(WaitFor([&] { return notifier.Answered() == 1; }));
    notifier.Notify({NoticeTopic::LogFile, NoticeUrgency::Critical, "The log file cannot be written", "x"});
    notifier.Notify(
        {NoticeTopic::Device, NoticeUrgency::Normal, "Reconnected at 14:03:41", "COM1: reconnected"});
    ASSERT_TRUE(WaitFor([&] { return notifier.Answered() == 3; }));

    ASSERT_EQ(notifications.Calls.size(), 3u);
    const QList<QVariant>& lost = notifications.Calls[0];
    ASSERT_EQ(lost.size(), 8);
    EXPECT_EQ(lost[0].toString(), "Tessaron");
    EXPECT_EQ(lost[1].toUInt(), 0u);  // a new notification
    EXPECT_EQ(lost[2].toString(), "org.tessaron.Tessaron");
    EXPECT_EQ(lost[3].toString(), "Device lost at 14:03:22");
    EXPECT_EQ(lost[4].toString(),
              QString::fromUtf8("COM1: device lost at 14:03:22: /dev/ttyUSB0 has gone away\n"
                                "waiting \u20ac"));
    EXPECT_TRUE(lost[5].toStringList().isEmpty());
    const QVariantMap hints = qdbus_cast<QVariantMap>(lost[6]);
    EXPECT_EQ(hints.value("urgency").toInt(), 2);
    EXPECT_EQ(hints.value("desktop-entry").toString(), "org.tessaron.Tessaron");
    EXPECT_EQ(lost[7].toInt(), -1);

    EXPECT_EQ(notifications.Calls[1][1].toUInt(), 0u);   // another topic: a notification of its own
    EXPECT_EQ(notifications.Calls[2][1].toUInt(), 41u);  // in the place of "Device lost"
    EXPECT_EQ(qdbus_cast<QVariantMap>(notifications.Calls[2][6]).value("urgency").toInt(), 1);
    service.unregisterService(NotificationsService);
}

// A service that takes the calls and never answers.
class SilentService : public QDBusVirtualObject {
public:
    int Calls = 0;
    QString introspect(const QString&) const override { return {}; }
    bool handleMessage(const QDBusMessage& message, const QDBusConnection&) override {
        if (message.member() == "Notify") ++Calls;
        return true;
    }
};

TEST(DesktopNotifier, NotifyGoesOnWithoutAnAnswerAndWithoutAServiceOrABus) {
    PrivateBus bus;
    if (!bus.Ok()) GTEST_SKIP() << "no dbus-daemon";
    QDBusConnection service = bus.Connect("silent-service");
    SilentService silent;
    ASSERT_TRUE(service.registerVirtualObject(NotificationsPath, &silent));
    ASSERT_TRUE(service.registerService(NotificationsService));
    DBusDesktopNotifier notifier(bus.Connect("patient-notifier"));
    for (int i = 0; i < 3; ++i) notifier.Notify({NoticeTopic::LogFile, NoticeUrgency::Critical, "a", "b"});
    // All three reached the service while none was answered: Notify did not wait for one.
    EXPECT_TRUE(WaitFor([&] { return silent.Calls == 3; }));
    EXPECT_EQ(notifier.Answered(), 0);
    service.unregisterService(NotificationsService);

    DBusDesktopNotifier lonely(bus.Connect("lonely-notifier"));  // no service on the bus now
    lonely.Notify({NoticeTopic::Device, NoticeUrgency::Normal, "a", "b"});
    WaitFor([] { return false; }, 200);
    EXPECT_EQ(lonely.Answered(), 0);

    DBusDesktopNotifier noBus(QDBusConnection("no such connection"));
    noBus.Notify({NoticeTopic::Device, NoticeUrgency::Normal, "a", "b"});
    EXPECT_EQ(noBus.Answered(), 0);
}

}  // namespace
}  // namespace tessaron
