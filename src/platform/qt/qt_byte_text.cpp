#include "platform/qt/qt_byte_text.h"

#include <QFile>
#include <string_view>

#include "config/text_codec.h"

namespace tessaron {

QString BytesToQString(const std::string& bytes) { return QString::fromStdU16String(Cp1252ToUtf16(bytes)); }

std::string QStringToBytes(const QString& text) {
    return Utf16ToCp1252(std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()),
                                             static_cast<size_t>(text.size())));
}

QString TextToQString(const std::string& text) {
    if (IsValidUtf8(text)) return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    return BytesToQString(text);
}

std::string PathToBytes(const QString& path) {
    const QByteArray encoded = QFile::encodeName(path);
    return std::string(encoded.constData(), static_cast<size_t>(encoded.size()));
}

}  // namespace tessaron
