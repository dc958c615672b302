// Texts of the core are 8-bit bytes; on the bus they travel as strings, byte n as U+00nn.
#pragma once

#include <QString>
#include <string>

namespace tessaron {

inline QString ToBusText(const std::string& bytes) {
    return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

// Characters beyond U+00FF have no byte; they become "?".
inline std::string FromBusText(const QString& text) {
    const QByteArray bytes = text.toLatin1();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

}  // namespace tessaron
