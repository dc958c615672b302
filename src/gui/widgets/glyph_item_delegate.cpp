#include "gui/widgets/glyph_item_delegate.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPainter>

#include "config/text_codec.h"
#include "gui/twips.h"

namespace tessaron {

namespace {
constexpr qsizetype TabWidth = 8;

// A character of the code page as its glyph; one outside it (none of the rows holds one) as it is.
QChar Shown(QChar ch) {
    const auto byte = CodePointToCp1252(ch.unicode());
    // Every glyph lies in the Basic Multilingual Plane, so one character stays one QChar.
    return byte ? QChar(static_cast<char16_t>(ByteGlyph(*byte))) : ch;
}

QString Shown(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (const QChar ch : text) out.append(Shown(ch));
    return out;
}

// Blanks up to `column`; one blank when the text has reached it already.
void PadTo(QString& text, int column) {
    text.append(QString(std::max<qsizetype>(column - text.size(), text.isEmpty() ? 0 : 1), QChar(' ')));
}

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
        text.append(Shown(ch));
    }
    return text;
}

QString GlyphItemDelegate::DisplayText(const QString& row, const CharacterColumns& columns) {
    const qsizetype tab = row.indexOf('\t');
    if (tab < 0) return DisplayText(row);
    QString value = row.left(tab);
    while (value.endsWith(' ')) value.chop(1);
    const qsizetype end = row.indexOf('\t', tab + 1);
    const QString character = row.mid(tab + 1, end < 0 ? -1 : end - tab - 1);
    QString rest = end < 0 ? QString() : row.mid(end + 1);
    while (rest.startsWith('\t')) rest.remove(0, 1);

    QString text = Shown(value);
    if (!character.isEmpty()) {
        PadTo(text, columns.Char);
        text.append(Shown(character.front()));
    }
    const QString name = character.mid(1).trimmed();
    if (!name.isEmpty()) {
        PadTo(text, columns.Name);
        text.append(Shown(name));
    }
    if (columns.Rest >= 0 && !rest.isEmpty()) {
        PadTo(text, columns.Rest);
        text.append(Shown(rest));
    }
    return text;
}

QString GlyphItemDelegate::displayText(const QVariant& value, const QLocale& locale) const {
    if (value.typeId() != QMetaType::QString) return QStyledItemDelegate::displayText(value, locale);
    return byColumns_ ? DisplayText(value.toString(), columns_) : DisplayText(value.toString(), tabStops_);
}

void GlyphItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const {
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    const QString text = item.text;
    item.text.clear();  // the background, the selection and the focus frame only
    const QWidget* widget = item.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &item, painter, widget);

    const QRect area = style->subElementRect(QStyle::SE_ItemViewItemText, &item, widget);
    // The font's own advance, fractions kept: a heading in the same font puts its columns there.
    const qreal cell = QFontMetricsF(item.font).horizontalAdvance(QLatin1Char('0'));
    const QPalette::ColorGroup group = !(item.state & QStyle::State_Enabled) ? QPalette::Disabled
                                       : (item.state & QStyle::State_Active) ? QPalette::Normal
                                                                             : QPalette::Inactive;
    painter->save();
    painter->setFont(item.font);
    painter->setPen(item.palette.color(
        group, (item.state & QStyle::State_Selected) ? QPalette::HighlightedText : QPalette::Text));
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QChar(' ')) continue;
        const QRectF at(area.left() + static_cast<qreal>(i) * cell, area.top(), cell, area.height());
        painter->drawText(at, Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextDontClip, QString(text[i]));
    }
    painter->restore();
}

void DrawRowsWithGlyphs(QListWidget& list, std::vector<int> tabStops) {
    list.setFont(MonospaceFont());
    list.setItemDelegate(new GlyphItemDelegate(&list, std::move(tabStops)));
}

void DrawRowsWithGlyphs(QListWidget& list, const CharacterColumns& columns) {
    list.setFont(MonospaceFont());
    list.setItemDelegate(new GlyphItemDelegate(&list, columns));
}

namespace {

// Keeps a heading's indent at the list's first text column whenever the list is laid out anew.
class HeadingAligner : public QObject {
public:
    HeadingAligner(QLabel& heading, QListWidget& list) : QObject(&heading), heading_(heading), list_(list) {
        list.installEventFilter(this);
        Align();
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Show || event->type() == QEvent::Move || event->type() == QEvent::Resize)
            Align();
        return false;
    }

private:
    // Where the rows' text starts: inside the list's frame, after the item's text margin.
    void Align() {
        QStyleOptionViewItem item;
        item.initFrom(list_.viewport());
        item.rect = QRect(0, 0, list_.viewport()->width(), list_.fontMetrics().height());
        item.features = QStyleOptionViewItem::HasDisplay;
        item.text = QStringLiteral("0");
        const QRect text = list_.style()->subElementRect(QStyle::SE_ItemViewItemText, &item, &list_);
        const QWidget* common = heading_.parentWidget();
        if (!common || !common->isAncestorOf(&list_)) return;
        const int rowsStart = list_.viewport()->mapTo(common, text.topLeft()).x();
        const int indent = rowsStart - heading_.geometry().left() - heading_.contentsRect().left();
        if (indent >= 0 && indent != heading_.indent()) heading_.setIndent(indent);
    }

    QLabel& heading_;
    QListWidget& list_;
};

}  // namespace

void AlignHeadingWithRows(QLabel& heading, QListWidget& list) {
    heading.setFont(list.font());
    new HeadingAligner(heading, list);
}

}  // namespace tessaron
