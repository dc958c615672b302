// How the lists of character codes (the ASCII chart, the delimiter list, the translation table
// editor) draw their rows. An item holds its row exactly as the core builds it, TABs and
// control characters included; only the painting lays it out: every control code as its
// terminal-font glyph, each part in the column of its heading, and each character in a cell of
// its own, so that a glyph the font lacks (drawn from another font, of another width) moves no
// column.
#pragma once

#include <QStyledItemDelegate>
#include <vector>

class QLabel;
class QListWidget;

namespace tessaron {

// The columns of a character row: its value, a TAB, the character and its name (blanks between),
// and for a translation table a TAB and what the character becomes.
struct CharacterColumns {
    int Char = 0;   // the column of the character
    int Name = 0;   // of its name ("SOH", "COMMA")
    int Rest = -1;  // of the part after the next TAB; -1: the row has none
};

class GlyphItemDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    // `tabStops`: the columns a TAB goes to, ascending; beyond the last, every eighth column.
    explicit GlyphItemDelegate(QObject* parent = nullptr, std::vector<int> tabStops = {})
        : QStyledItemDelegate(parent), tabStops_(std::move(tabStops)) {}
    GlyphItemDelegate(QObject* parent, const CharacterColumns& columns)
        : QStyledItemDelegate(parent), columns_(columns), byColumns_(true) {}

    // What a row looks like on screen: TABs expanded to the next stop, every character of the
    // 8-bit code page as its glyph.
    static QString DisplayText(const QString& row, const std::vector<int>& tabStops = {});
    // A character row with its parts in their columns; a row without a TAB (a caller's extra
    // line) as it is.
    static QString DisplayText(const QString& row, const CharacterColumns& columns);

    QString displayText(const QVariant& value, const QLocale& locale) const override;
    // Each character of the shown text in its own cell of the font's character width.
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

private:
    std::vector<int> tabStops_;
    CharacterColumns columns_;
    bool byColumns_ = false;
};

// Gives `list` the monospace font and a glyph delegate of its own.
void DrawRowsWithGlyphs(QListWidget& list, std::vector<int> tabStops = {});
void DrawRowsWithGlyphs(QListWidget& list, const CharacterColumns& columns);

// A heading over such a list (in the same window): in its font, its text starting where the
// rows' text starts, also after the window is laid out anew.
void AlignHeadingWithRows(QLabel& heading, QListWidget& list);

}  // namespace tessaron
