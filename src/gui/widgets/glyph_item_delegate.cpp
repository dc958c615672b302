#include "gui/widgets/glyph_item_delegate.h"

#include <QListWidget>

#include "config/text_codec.h"
#include "gui/twips.h"

namespace tessaron {

namespace {
constexpr qsizetype TabWidth = 8;
}  // namespace

QString GlyphItemDelegate::DisplayText(const QString& row, const std::vector<int>& tabStops) {
    QString text;
    text.reserve(row.size());
    for (const QChar ch : row) {
        if (ch == QChar('\t')) {
            qsizetype next = text.size() + TabWidth - text.size() % TabWidth;
            for (const int stop : tabStops) {
                if (stop > text.size()) {
                    next = stop;
                    break;
                }
            }
            text.append(QString(next - text.size(), QChar(' ')));
            continue;
        }
        // A character outside the code page (none of the rows holds one) is drawn as it is.
        const auto byte = CodePointToCp1252(ch.unicode());
        // Every glyph lies in the Basic Multilingual Plane, so one character stays one QChar.
        text.append(byte ? QChar(static_cast<char16_t>(ByteGlyph(*byte))) : ch);
    }
    return text;
}

QString GlyphItemDelegate::displayText(const QVariant& value, const QLocale& locale) const {
    if (value.typeId() == QMetaType::QString) return DisplayText(value.toString(), tabStops_);
    return QStyledItemDelegate::displayText(value, locale);
}

void DrawRowsWithGlyphs(QListWidget& list, std::vector<int> tabStops) {
    list.setFont(MonospaceFont());
    list.setItemDelegate(new GlyphItemDelegate(&list, std::move(tabStops)));
}

}  // namespace tessaron
