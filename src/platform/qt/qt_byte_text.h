// Conversions between the program's 8-bit strings and Qt's QString.
#pragma once

#include <QString>
#include <string>

namespace tessaron {

// Data bytes (field values, device text, control characters): one character per byte.
QString BytesToQString(const std::string& bytes);
std::string QStringToBytes(const QString& text);  // characters above 255 become '?'

// Captions, messages and paths: UTF-8 when the bytes are valid UTF-8, otherwise one
// character per byte.
QString TextToQString(const std::string& text);
// A path chosen in a dialog, in the file system's encoding.
std::string PathToBytes(const QString& path);

}  // namespace tessaron
