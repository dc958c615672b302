#include "app/desktop_mqtt.h"

#include <QObject>
#include <cstdio>
#include <memory>

#include "app/mqtt_start.h"
#include "gui/windows/runtime_window.h"
#include "platform/mqtt/mqtt_publisher.h"
#include "runtime/data_exchange_session.h"
#include "serial/com_port_map.h"
#include "transfer/dde/dde_names.h"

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
    StartedMqtt mqtt =
        StartMqtt(app, urlOverride, ServerTopic(app.Config(), PortNameFor(app.Config().ComPort)),
                  [&window](const std::string& line) { ShowLine(window, line); });
    if (!mqtt.Publisher) return;
    if (mqtt.AcceptCommands)
        mqtt.Publisher->SetCommandHandler(
            [&window](const std::string& command) { return window.DataExchange().Execute(command); });
    window.Session().AddOutlet(*mqtt.Publisher);
    new PublisherHolder(std::move(mqtt.Publisher), &window);
}

}  // namespace tessaron
