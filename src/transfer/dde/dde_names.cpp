#include "transfer/dde/dde_names.h"

namespace tessaron {

std::string FieldItemName(int field) { return "Field(" + std::to_string(field) + ")"; }

std::string ServerTopic(const Configuration& config, const std::string& portName) {
    return config.DdeTopic.empty() ? portName : config.DdeTopic;
}

std::string ServerLinkText(const std::string& topic, const std::string& item) {
    return std::string(DdeApplicationName) + "|" + topic + "!" + item;
}

LinkAddress ParseLinkText(const std::string& link) {
    LinkAddress address;
    const auto bar = link.find('|');
    if (bar == std::string::npos) {
        // No topic part at all: keep the text as the application so the settings stay
        // visible and editable; establishing then does nothing until a topic is set.
        address.Application = link;
        return address;
    }
    address.Application = link.substr(0, bar);
    const auto bang = link.find('!');
    if (bang != std::string::npos && bang > bar) {
        address.Topic = link.substr(bar + 1, bang - bar - 1);
        address.Item = link.substr(bang + 1);
    } else {
        address.Topic = link.substr(bar + 1);
    }
    return address;
}

}  // namespace tessaron
