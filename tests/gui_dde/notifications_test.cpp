// The desktop program's notifications, wired as it wires them: a log file that cannot be
// written is told to the notification service on the session bus, once, and not at all when
// the user has switched notifications off.
#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>

#include "dde_window_support.h"
#include "platform/dbus/dbus_notifier.h"

namespace tessaron {
namespace {

// The notification service: the summaries of the notifications it was asked to show.
class NotificationService : public QDBusVirtualObject {
public:
    QStringList Summaries;
    QString introspect(const QString&) const override { return {}; }
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        if (message.member() != "Notify" || message.arguments().size() < 4) return false;
        Summaries << message.arguments()[3].toString();
        connection.send(message.createReply(QVariant::fromValue(7u)));
        return true;
    }
};

TEST(DesktopNotifications, ALogFileThatCannotBeWrittenIsToldOnceUnlessSwitchedOff) {
    ASSERT_SESSION_BUS();
    QDBusConnection service =
        QDBusConnection::connectToBus(QDBusConnection::SessionBus, "notification-service");
    NotificationService notifications;
    ASSERT_TRUE(service.registerVirtualObject(NotificationsPath, &notifications));
    if (!service.registerService(NotificationsService))
        GTEST_SKIP() << "a notification service runs on this bus";

    for (const bool on : {true, false}) {
        SCOPED_TRACE(on ? "on" : "switched off");
        notifications.Summaries.clear();
        gui_test::Rig rig;
        if (!on) rig.Settings.SaveSetting("Tessaron", "Notifications", "Enabled", "0");
        DesktopRuntimeServices desktop(*rig.App);
        SetupWindow form(*rig.App, desktop.Services(gui_test::Rig::Services()));
        form.SetShowSplash(false);
        form.Start("");
        Configuration& c = rig.Config();
        c.TransferMode = 2;
        c.NumFields = 1;
        c.LogFileName = "/nonexistent-folder/scale.log";
        c.DdeTopic = gui_dde_test::FreshTopic();
        // Retry twice, then Cancel: three failures of one trouble.
        rig.Prompts.MessageAnswers = {MessageAnswer::Retry, MessageAnswer::Retry, MessageAnswer::Cancel};
        form.ActivateVirtualInstrumentMode();
        RuntimeWindow* window = form.Runtime();
        ASSERT_NE(window, nullptr);
        rig.App->Serial().AppendVirtualInput("12.5\r");
        ASSERT_TRUE(gui_test::TickUntil(*window, [&] { return rig.Prompts.Messages.size() == 3; }));
        if (on) {
            EXPECT_TRUE(WaitFor([&] { return !notifications.Summaries.isEmpty(); }));
            WaitFor([] { return false; }, 200);  // nothing more comes
            EXPECT_EQ(notifications.Summaries, QStringList{"The log file cannot be written"});
        } else {
            WaitFor([] { return false; }, 300);
            EXPECT_TRUE(notifications.Summaries.isEmpty());
        }
        window->close();
        gui_test::FlushDeletes();
    }
    service.unregisterService(NotificationsService);
    QDBusConnection::disconnectFromBus("notification-service");
}

}  // namespace
}  // namespace tessaron
