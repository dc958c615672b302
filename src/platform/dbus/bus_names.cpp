#include "platform/dbus/bus_names.h"

#include <cstdint>

namespace tessaron {

namespace {
constexpr char HexDigits[] = "0123456789ABCDEF";
}  // namespace

std::string EncodeBusNameElement(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        const bool digit = c >= '0' && c <= '9';
        if (letter || (digit && i > 0)) {
            out.push_back(static_cast<char>(c));
        } else {
            out.push_back('_');
            out.push_back(HexDigits[c >> 4]);
            out.push_back(HexDigits[c & 0x0F]);
        }
    }
    return out;
}

namespace {

// The bus takes names of at most 255 characters: each of the two elements gets half of what
// the prefix and the dot leave.
constexpr std::size_t MaxBusNameLength = 255;
constexpr std::size_t MaxElementLength = 118;
constexpr std::size_t KeptOfLongElement = MaxElementLength - 18;  // "_Z" and 16 hex digits follow

std::uint64_t Fnv1a(const std::string& text) {
    std::uint64_t hash = 14695981039346656037ull;
    for (const char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    return hash;
}

// An element the bus accepts for any text: "_" for the empty text (an escape is always three
// characters, so it stands for nothing else), and for a text too long to encode whole its
// start plus "_Z" and a digest of the whole text ("Z" is no hex digit, so no short text ends
// up the same).
std::string BusElement(const std::string& text) {
    std::string element = EncodeBusNameElement(text);
    if (element.empty()) return "_";
    if (element.size() <= MaxElementLength) return element;
    element.resize(KeptOfLongElement);
    element += "_Z";
    const std::uint64_t digest = Fnv1a(text);
    for (int shift = 60; shift >= 0; shift -= 4) element.push_back(HexDigits[(digest >> shift) & 0x0F]);
    return element;
}

}  // namespace

std::string DataExchangeBusName(const std::string& application, const std::string& topic) {
    std::string name = std::string(DataExchangeBusPrefix) + BusElement(application) + "." + BusElement(topic);
    static_assert(sizeof("org.tessaron.dde.") - 1 + 2 * MaxElementLength + 1 <= MaxBusNameLength);
    return name;
}

}  // namespace tessaron
