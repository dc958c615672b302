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

}  // namespace tessaron
