#include "platform/dbus/bus_names.h"

namespace tessaron {

std::string EncodeBusNameElement(const std::string& text) {
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        const bool digit = c >= '0' && c <= '9';
        if (letter || (digit && i > 0)) {
            out.push_back(static_cast<char>(c));
        } else {
            out.push_back('_');
            out.push_back(Hex[c >> 4]);
            out.push_back(Hex[c & 0x0F]);
        }
    }
    return out;
}

std::string DataExchangeBusName(const std::string& application, const std::string& topic) {
    return std::string(DataExchangeBusPrefix) + EncodeBusNameElement(application) + "." +
           EncodeBusNameElement(topic);
}

}  // namespace tessaron
