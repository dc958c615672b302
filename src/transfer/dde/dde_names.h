// Names of the data-exchange server and the paste-link text.
#pragma once

#include <string>

#include "config/configuration.h"

namespace tessaron {

inline constexpr const char* DdeApplicationName = "Tessaron";
inline constexpr const char* RecordNumberItem = "RecordNumber";
inline constexpr const char* DateTimeItem = "DateTime";
// "open", "lost" or "closed".
inline constexpr const char* PortStateItem = "PortState";
// The records delivered since the activation, and the local time of the last one
// ("2026-12-18T15:04:05.123+01:00"; empty before the first), for a dashboard that must notice a
// silent instrument.
inline constexpr const char* RecordCountItem = "RecordCount";
inline constexpr const char* LastRecordTimeItem = "LastRecordTime";
// "off" (no database for this run), "connecting", "connected" or "away".
inline constexpr const char* DatabaseStateItem = "DatabaseState";

// "Field(" + i + ")".
std::string FieldItemName(int field);
// DdeTopic when set, else the port name ("COM3").
std::string ServerTopic(const Configuration& config, const std::string& portName);
// "Tessaron|" + topic + "!" + item.
std::string ServerLinkText(const std::string& topic, const std::string& item);

struct LinkAddress {
    std::string Application, Topic, Item;
};
// Splits "App|Topic!Item". Without "!" the rest after "|" is the topic and the item is empty;
// without "|" the whole text is the application (topic and item empty).
LinkAddress ParseLinkText(const std::string& link);

}  // namespace tessaron
