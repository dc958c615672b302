#include "gui/widgets/glyph_text.h"

#include "config/name_tables.h"
#include "config/text_codec.h"

namespace tessaron {

namespace {
// Every glyph lies in the Basic Multilingual Plane, so one byte is one QChar.
QChar Glyph(char byte) { return QChar(static_cast<char16_t>(ByteGlyph(static_cast<unsigned char>(byte)))); }
}  // namespace

QString DisplayGlyphs(const std::string& bytes) {
    QString text;
    text.reserve(static_cast<qsizetype>(bytes.size()));
    for (const char byte : DisplayNotation(bytes)) text.append(Glyph(byte));
    return text;
}

QString ListLineGlyphs(const std::string& line) {
    constexpr qsizetype TabWidth = 8;
    QString text;
    for (const char byte : line) {
        if (byte == '\t')
            text.append(QString(TabWidth - text.size() % TabWidth, QChar(' ')));
        else
            text.append(Glyph(byte));
    }
    return text;
}

QString Cp1252Text(const std::string& bytes) {
    const std::u16string utf16 = Cp1252ToUtf16(bytes);
    return QString::fromUtf16(utf16.data(), static_cast<qsizetype>(utf16.size()));
}

std::string Cp1252Bytes(const QString& text) {
    return Utf16ToCp1252(std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()),
                                             static_cast<size_t>(text.size())));
}

}  // namespace tessaron
