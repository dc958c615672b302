// Texts of the core are Windows-1252 bytes; on the bus they travel as Unicode strings, so a
// peer reads "\x80" as "€" (U+20AC) and its "€" arrives as "\x80".
#pragma once

#include <QString>
#include <string>
#include <string_view>

#include "config/text_codec.h"

namespace tessaron {

inline QString ToBusText(const std::string& bytes) { return QString::fromStdU16String(Cp1252ToUtf16(bytes)); }

// A message for the user (a notification): UTF-8 when it is valid UTF-8 (a translated text, a
// file name), otherwise Windows-1252.
inline QString ToBusMessageText(const std::string& text) {
    if (IsValidUtf8(text)) return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    return ToBusText(text);
}

// Characters outside Windows-1252 have no byte; they become "?".
inline std::string FromBusText(const QString& text) {
    return Utf16ToCp1252(std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()),
                                             static_cast<size_t>(text.size())));
}

}  // namespace tessaron
