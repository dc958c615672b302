// How the lists of character codes (the ASCII chart, the delimiter list, the translation table
// editor) draw their rows. An item holds its row exactly as the core builds it, TABs and
// control characters included; only the painting expands the TABs to columns (of eight, or at
// stops a list's headings ask for) and draws every control code as its terminal-font glyph.
#pragma once

#include <QStyledItemDelegate>
#include <vector>

class QListWidget;

namespace tessaron {

class GlyphItemDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    // `tabStops`: the columns a TAB goes to, ascending; beyond the last, every eighth column.
    explicit GlyphItemDelegate(QObject* parent = nullptr, std::vector<int> tabStops = {})
        : QStyledItemDelegate(parent), tabStops_(std::move(tabStops)) {}

    // What a row looks like on screen: TABs expanded to the next stop, every character of the
    // 8-bit code page as its glyph.
    static QString DisplayText(const QString& row, const std::vector<int>& tabStops = {});

    QString displayText(const QVariant& value, const QLocale& locale) const override;

private:
    std::vector<int> tabStops_;
};

// Gives `list` the monospace font and a glyph delegate of its own.
void DrawRowsWithGlyphs(QListWidget& list, std::vector<int> tabStops = {});

}  // namespace tessaron
