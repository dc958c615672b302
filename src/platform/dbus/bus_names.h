// How data-exchange names map onto the session bus: application A and topic T are served by
// the bus name org.tessaron.dde.<enc(A)>.<enc(T)>, object /org/tessaron/dde.
#pragma once

#include <string>

namespace tessaron {

inline constexpr const char* DataExchangeInterface = "org.tessaron.DataExchange1";
inline constexpr const char* DataExchangeObjectPath = "/org/tessaron/dde";
inline constexpr const char* DataExchangeBusPrefix = "org.tessaron.dde.";

// Keeps A-Z a-z 0-9 and writes every other byte (and a leading digit) as "_" plus two
// upper-case hex digits, so each part is a valid bus name element.
std::string EncodeBusNameElement(const std::string& text);
// The whole name stays one the bus accepts: an empty part is "_", and a part too long for the
// bus's 255 characters keeps its start followed by "_Z" and 16 hex digits of a digest.
std::string DataExchangeBusName(const std::string& application, const std::string& topic);

}  // namespace tessaron
