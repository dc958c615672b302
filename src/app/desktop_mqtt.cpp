#include "app/desktop_mqtt.h"

#include <QCoreApplication>
#include <QObject>
#include <QSysInfo>
#include <cstdio>
#include <memory>

#include "gui/windows/runtime_window.h"
#include "platform/mqtt/mqtt_publisher.h"
#include "runtime/dde_command_host.h"
#include "serial/com_port_map.h"
#include "transfer/dde/dde_names.h"
#include "transfer/publish/mqtt_settings.h"

namespace tessaron {

namespace {

// Owned by the window: deleted after the window's session, which it must outlive.
class PublisherHolder : public QObject {
public:
    PublisherHolder(std::unique_ptr<MqttPublisher> publisher, QObject* parent)
        : QObject(parent), publisher_(std::move(publisher)) {}

private:
    std::unique_ptr<MqttPublisher> publisher_;
};

void ShowLine(RuntimeWindow& window, const std::string& line) {
    std::fprintf(stderr, "tessaron: %s\n", line.c_str());
    window.ShowStatusLine(line, line);
}

}  // namespace

void AttachMqttPublisher(Application& app, RuntimeWindow& window, const std::string& urlOverride) {
    MqttSettings settings = LoadMqttSettings(app.Settings());
    if (!urlOverride.empty()) settings.Url = urlOverride;
    if (settings.Url.empty()) return;

    MqttPublisherPorts ports;
    ports.PostToMainThread = [](std::function<void()> work) {
        QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(work), Qt::QueuedConnection);
    };
    ports.Report = [&window](const std::string& line) { ShowLine(window, line); };
    const std::string topic = ServerTopic(app.Config(), PortNameFor(app.Config().ComPort));
    std::string error;
    std::unique_ptr<MqttPublisher> publisher =
        MqttPublisher::Open(settings, QSysInfo::machineHostName().toStdString(), topic, ports, error);
    if (!publisher) {
        ShowLine(window, "MQTT: " + error + "; records are not published");
        return;
    }
    if (settings.AcceptCommands)
        publisher->SetCommandHandler(
            [&window](const std::string& command) { return window.DataExchange().Execute(command); });
    window.Session().SetRecordPublisher(publisher.get());
    new PublisherHolder(std::move(publisher), &window);
}

}  // namespace tessaron
