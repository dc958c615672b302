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
std::string DataExchangeBusName(const std::string& application, const std::string& topic);

}  // namespace tessaron
