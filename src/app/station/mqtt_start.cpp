#include "app/station/mqtt_start.h"

#include <QCoreApplication>
#include <QSysInfo>

#include "transfer/publish/mqtt_settings.h"

namespace tessaron {

StartedMqtt StartMqtt(Application& app, const std::string& urlOverride, const std::string& topic,
                      const std::function<void(const std::string& line)>& report) {
    MqttSettings settings = LoadMqttSettings(app.Settings());
    if (!urlOverride.empty()) settings.Url = urlOverride;
    if (settings.Url.empty()) return {};

    MqttPublisherPorts ports;
    ports.PostToMainThread = [](std::function<void()> work) {
        QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(work), Qt::QueuedConnection);
    };
    ports.Report = report;
    std::string error;
    StartedMqtt started;
    started.Publisher =
        MqttPublisher::Open(settings, QSysInfo::machineHostName().toStdString(), topic, ports, error);
    if (!started.Publisher) {
        report("MQTT: " + error + "; records are not published");
        return {};
    }
    started.AcceptCommands = settings.AcceptCommands;
    return started;
}

}  // namespace tessaron
