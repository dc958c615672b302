// Conversions between the program's 8-bit strings and Qt's QString.
#pragma once

#include <QString>
#include <string>

namespace tessaron {

// The program's 8-bit text (field values, device text, captions typed in dialogs) in
// Windows-1252: one character per byte, "\x80" is "€".
QString BytesToQString(const std::string& bytes);
std::string QStringToBytes(const QString& text);  // characters outside Windows-1252 become '?'

// Captions, messages and paths: UTF-8 when the bytes are valid UTF-8, otherwise Windows-1252.
QString TextToQString(const std::string& text);
// A path chosen in a dialog, in the file system's encoding.
std::string PathToBytes(const QString& path);

}  // namespace tessaron
