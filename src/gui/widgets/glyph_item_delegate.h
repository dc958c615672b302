// How the lists of character codes (the ASCII chart, the delimiter list, the translation table
// editor) draw their rows. An item holds its row exactly as the core builds it, TABs and
// control characters included; only the painting expands the TABs to columns of eight and
// draws every control code as its terminal-font glyph.
#pragma once

#include <QStyledItemDelegate>

class QListWidget;

namespace tessaron {

class GlyphItemDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // What a row looks like on screen: TABs expanded to the next column of eight, every
    // character of the 8-bit code page as its glyph.
    static QString DisplayText(const QString& row);

    QString displayText(const QVariant& value, const QLocale& locale) const override;
};

// Gives `list` the monospace font and a glyph delegate of its own.
void DrawRowsWithGlyphs(QListWidget& list);

}  // namespace tessaron
