#include "gui/help/help_topics.h"

#include <QWidget>
#include <cstring>

#include "gui/help/manual_pages.h"

namespace tessaron {

const std::vector<HelpTopic>& HelpTopics() {
    static const std::vector<HelpTopic> topics = {
        {"MainForm", nullptr, "setup-window.md"},
        {"AboutBox", nullptr, "index.md"},
        {"PortSetup", nullptr, "port-settings.md"},
        {"ComShow", "tessaron::PortAnalyzerWindow", "port-analyzer.md"},
        {"ComShow", "tessaron::VirtualDeviceWindow", "port-analyzer.md#virtual-instrument-mode"},
        {"RecType", nullptr, "records.md#start-and-end-of-record-events"},
        {"Timed", nullptr, "records.md#timed-input"},
        {"Fixed", nullptr, "records.md#fixed-length-records"},
        {"RecStructure", nullptr, "records.md#the-record-structure"},
        {"Delim", nullptr, "records.md#delimited-records"},
        {"RecDefs", nullptr, "fields.md"},
        {"TransTbl", nullptr, "translations.md"},
        {"AsciiChart", nullptr, "control-characters.md#the-ascii-chart"},
        {"GetAKey", nullptr, "keystrokes.md#the-keystroke-list"},
        {"OutputStringEditor", nullptr, "output-strings.md"},
        {"HotKeyFrm", nullptr, "hot-keys.md"},
        {"GetAKey2", nullptr, "hot-keys.md#the-keystroke-list"},
        {"AppSelect", nullptr, "keystrokes.md#the-target-window"},
        {"DDEParms", nullptr, "data-exchange.md#the-target-applications-command"},
        {"Preferences", nullptr, "preferences.md"},
        {"MqttDialog", nullptr, "mqtt.md#turning-it-on"},
        {"DatabaseDialog", nullptr, "database.md#turning-it-on"},
        {"Ostrel", nullptr, "runtime-window.md"},
        {"PlotWindow", nullptr, "runtime-window.md#the-plot"},
    };
    return topics;
}

QString HelpTopicFor(const QWidget& window) {
    const QString name = window.objectName();
    for (const HelpTopic& topic : HelpTopics()) {
        if (name != QLatin1String(topic.ObjectName)) continue;
        if (topic.ClassName && std::strcmp(window.metaObject()->className(), topic.ClassName) != 0) continue;
        return QString::fromLatin1(topic.Page);
    }
    return QString::fromLatin1(ManualIndexPage);
}

}  // namespace tessaron
