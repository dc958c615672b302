// What crosses the session bus: the core's 8-bit texts as bus strings and back (the one text
// codec), whatever a peer sends as a string, and the bus names built from a data-exchange
// application and topic. The input is split at the first 0x00 into application and topic.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "config/text_codec.h"
#include "platform/dbus/bus_names.h"
#include "platform/dbus/bus_text.h"

using namespace tessaron;

namespace {

bool ValidElement(const std::string& e) {
    if (e.empty() || (e[0] >= '0' && e[0] <= '9')) return false;
    for (char c : e) {
        const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                        c == '_' || c == '-';
        if (!ok) return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    if (FromBusText(ToBusText(bytes)) != bytes) std::abort();
    if (Utf8ToCp1252(Cp1252ToUtf8(bytes)) != bytes) std::abort();
    // The same bytes as what a peer sends: UTF-8 and UTF-16 (unpaired surrogates included).
    const std::string fromUtf8 = Utf8ToCp1252(bytes);
    if (IsValidUtf8(bytes) && fromUtf8.find(UnmappedByte) == std::string::npos &&
        Cp1252ToUtf8(fromUtf8) != bytes)
        std::abort();
    const QString peer = QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.data()),
                                            static_cast<qsizetype>(bytes.size() / 2));
    const std::string received = FromBusText(peer);
    if (received.size() > static_cast<size_t>(peer.size())) std::abort();
    if (FromBusText(ToBusText(received)) != received) std::abort();

    const size_t split = bytes.find('\0');
    const std::string application = bytes.substr(0, split);
    const std::string topic = split == std::string::npos ? std::string() : bytes.substr(split + 1);
    const std::string encoded = EncodeBusNameElement(application);
    if (!application.empty() && !ValidElement(encoded)) std::abort();
    // Different texts give different elements: "_" always starts an escape.
    if (EncodeBusNameElement(topic) == encoded && topic != application) std::abort();
    // The whole name is one the bus accepts: at most 255 characters, no empty element.
    const std::string name = DataExchangeBusName(application, topic);
    if (name.size() > 255) std::abort();
    size_t start = 0;
    for (;;) {
        const size_t dot = name.find('.', start);
        if (!ValidElement(name.substr(start, dot == std::string::npos ? std::string::npos : dot - start)))
            std::abort();
        if (dot == std::string::npos) break;
        start = dot + 1;
    }
    return 0;
}
