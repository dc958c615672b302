#include "gui/widgets/stream_view.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

#include "gui/twips.h"
#include "monitor/port_monitor.h"

namespace tessaron {
namespace {

// The widest rows of the Hex and Timestamps views, in characters.
int RowWidth(MonitorView view) {
    if (view == MonitorView::Text) return 0;
    return CellsOf(view, HexRowBytes - 1).Glyph + 2;
}

const QColor SentColour(0x1f, 0x5f, 0xbf);

}  // namespace

StreamView::StreamView(QWidget* parent) : QAbstractScrollArea(parent) {
    setFont(MonospaceFont());
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setCursor(Qt::IBeamCursor);
    viewport()->setAutoFillBackground(true);
    viewport()->setBackgroundRole(QPalette::Base);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

void StreamView::SetMonitor(PortMonitor* monitor) {
    monitor_ = monitor;
    Reset();
}

int StreamView::LineHeight() const { return std::max(1, fontMetrics().height()); }
// The advance of a character as the font lays out a run of them (rarely a whole pixel), so
// that runs drawn at once and characters drawn one by one keep to the same columns.
qreal StreamView::CharWidth() const {
    constexpr int sample = 64;
    return std::max<qreal>(
        1.0, QFontMetricsF(font()).horizontalAdvance(QString(sample, QLatin1Char('0'))) / sample);
}
int StreamView::VisibleRows() const { return std::max(1, viewport()->height() / LineHeight()); }
int StreamView::FittingColumns() const {
    return std::max(1, static_cast<int>(viewport()->width() / CharWidth()));
}

int StreamView::TopRow() const { return verticalScrollBar()->value(); }

bool StreamView::AtEnd() const { return verticalScrollBar()->value() >= verticalScrollBar()->maximum(); }

void StreamView::Reset() {
    const uint64_t end = monitor_ ? monitor_->ShownEnd() : 0;
    anchor_ = caret_ = end;
    following_ = true;
    Refresh();
    emit selectionChanged();
}

void StreamView::Refresh() {
    if (!monitor_) return;
    const uint64_t begin = monitor_->ShownBegin(), end = monitor_->ShownEnd();
    const bool selected = HasSelection();
    if (!selected) {
        anchor_ = caret_ = end;  // the caret follows the newest byte
    } else {
        anchor_ = std::clamp(anchor_, begin, end);
        caret_ = std::clamp(caret_, begin, end);
    }
    UpdateScrollBars();
    if (following_ && !selected) {
        ScrollToRow(verticalScrollBar()->maximum());
    } else {
        ScrollToRow(static_cast<int>(monitor_->RowOf(topOffset_)));
    }
    viewport()->update();
}

void StreamView::UpdateScrollBars() {
    const int rows = monitor_ ? static_cast<int>(monitor_->RowCount()) : 0;
    settingScroll_ = true;
    verticalScrollBar()->setRange(0, std::max(0, rows - VisibleRows()));
    verticalScrollBar()->setPageStep(VisibleRows());
    const int width = monitor_ ? static_cast<int>(std::ceil(RowWidth(monitor_->View()) * CharWidth())) : 0;
    horizontalScrollBar()->setRange(0, std::max(0, width - viewport()->width()));
    horizontalScrollBar()->setPageStep(viewport()->width());
    settingScroll_ = false;
}

void StreamView::ScrollToRow(int row) {
    settingScroll_ = true;
    verticalScrollBar()->setValue(row);
    settingScroll_ = false;
    if (monitor_ && monitor_->RowCount() > 0)
        topOffset_ = monitor_->Row(static_cast<size_t>(verticalScrollBar()->value())).Row.Start;
}

void StreamView::scrollContentsBy(int, int) {
    if (!settingScroll_ && monitor_ && monitor_->RowCount() > 0) {
        topOffset_ = monitor_->Row(static_cast<size_t>(verticalScrollBar()->value())).Row.Start;
        following_ = AtEnd();
    }
    viewport()->update();
}

void StreamView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    emit widthChanged();
    Refresh();
}

void StreamView::Select(uint64_t from, uint64_t to) {
    anchor_ = from;
    caret_ = to;
    ShowOffset(from);
    viewport()->update();
    emit selectionChanged();
}

void StreamView::ShowOffset(uint64_t offset) {
    if (!monitor_) return;
    UpdateScrollBars();
    const int row = static_cast<int>(monitor_->RowOf(offset));
    const int top = TopRow();
    if (row < top) {
        ScrollToRow(row);
    } else if (row >= top + VisibleRows()) {
        ScrollToRow(row - VisibleRows() + 1);
    }
    following_ = AtEnd() && !HasSelection();
}

void StreamView::MoveCaret(uint64_t to, bool extend) {
    if (!monitor_) return;
    to = std::clamp(to, monitor_->ShownBegin(), monitor_->ShownEnd());
    caret_ = to;
    if (!extend) anchor_ = to;
    ShowOffset(to);
    viewport()->update();
    emit selectionChanged();
}

uint64_t StreamView::OffsetAt(const QPoint& point) const {
    if (!monitor_ || monitor_->RowCount() == 0) return monitor_ ? monitor_->ShownEnd() : 0;
    const int rowIndex = TopRow() + std::max(0, point.y()) / LineHeight();
    if (rowIndex >= static_cast<int>(monitor_->RowCount())) return monitor_->ShownEnd();
    const ShownRow row = monitor_->Row(static_cast<size_t>(rowIndex));
    const int x = point.x() + horizontalScrollBar()->value();
    // In the Text view a click in the right half of a character goes after it.
    const qreal at = x / CharWidth();
    const int column = static_cast<int>(monitor_->View() == MonitorView::Text ? at + 0.5 : at);
    return row.Row.Start +
           ByteAtColumn(monitor_->View(), column, static_cast<size_t>(row.End - row.Row.Start));
}

void StreamView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QAbstractScrollArea::mousePressEvent(event);
        return;
    }
    setFocus(Qt::MouseFocusReason);
    MoveCaret(OffsetAt(event->position().toPoint()), (event->modifiers() & Qt::ShiftModifier) != 0);
}

void StreamView::mouseMoveEvent(QMouseEvent* event) {
    if (event->buttons() & Qt::LeftButton) MoveCaret(OffsetAt(event->position().toPoint()), true);
}

void StreamView::keyPressEvent(QKeyEvent* event) {
    if (!monitor_) return;
    if (event->matches(QKeySequence::Copy) ||
        (event->key() == Qt::Key_Insert && event->modifiers() == Qt::ControlModifier)) {
        emit copyRequested();
        return;
    }
    if (event->matches(QKeySequence::SelectAll)) {
        anchor_ = monitor_->ShownBegin();
        MoveCaret(monitor_->ShownEnd(), true);
        return;
    }
    const bool extend = (event->modifiers() & Qt::ShiftModifier) != 0;
    const bool control = (event->modifiers() & Qt::ControlModifier) != 0;
    const size_t rows = monitor_->RowCount();
    const size_t rowIndex = monitor_->RowOf(caret_);
    const ShownRow row = rows > 0 ? monitor_->Row(rowIndex) : ShownRow{};
    // Moves the caret to the same place in another row.
    const auto inRow = [this, &row](size_t other) {
        const ShownRow target = monitor_->Row(other);
        const uint64_t along = caret_ - row.Row.Start;
        return target.Row.Start + std::min<uint64_t>(along, target.End - target.Row.Start);
    };
    switch (event->key()) {
        case Qt::Key_Left:
            MoveCaret(caret_ > 0 ? caret_ - 1 : 0, extend);
            return;
        case Qt::Key_Right:
            MoveCaret(caret_ + 1, extend);
            return;
        case Qt::Key_Home:
            MoveCaret(control ? monitor_->ShownBegin() : row.Row.Start, extend);
            return;
        case Qt::Key_End:
            MoveCaret(control ? monitor_->ShownEnd() : row.End, extend);
            return;
        case Qt::Key_Up:
            if (rows > 0 && rowIndex > 0) MoveCaret(inRow(rowIndex - 1), extend);
            return;
        case Qt::Key_Down:
            if (rowIndex + 1 < rows) MoveCaret(inRow(rowIndex + 1), extend);
            return;
        case Qt::Key_PageUp:
            ScrollToRow(TopRow() - VisibleRows());
            following_ = AtEnd();
            viewport()->update();
            return;
        case Qt::Key_PageDown:
            ScrollToRow(TopRow() + VisibleRows());
            following_ = AtEnd();
            viewport()->update();
            return;
        default:
            // The box takes no typing.
            event->ignore();
    }
}

// Runs of ASCII in one call; every other character in its own cell, so a glyph from a
// fallback font cannot shift the columns after it.
void StreamView::DrawRow(QPainter& painter, const QString& line, int left, int baseline,
                         const QColor& colour) {
    const qreal charWidth = CharWidth();
    painter.setPen(colour);
    int runStart = 0;
    const auto flush = [&](int end) {
        if (end > runStart)
            painter.drawText(QPointF(left + runStart * charWidth, baseline),
                             line.mid(runStart, end - runStart));
    };
    for (int c = 0; c < line.size(); ++c) {
        if (line[c].unicode() < 0x80) continue;
        flush(c);
        painter.drawText(QPointF(left + c * charWidth, baseline), QString(line[c]));
        runStart = c + 1;
    }
    flush(static_cast<int>(line.size()));
}

void StreamView::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    if (!monitor_) return;
    painter.setFont(font());
    const int lineHeight = LineHeight();
    const qreal charWidth = CharWidth();
    const int ascent = fontMetrics().ascent();
    const int left = -horizontalScrollBar()->value();
    const size_t rows = monitor_->RowCount();
    const size_t top = static_cast<size_t>(TopRow());
    const size_t last = std::min(rows, top + static_cast<size_t>(VisibleRows()) + 1);
    const MonitorView view = monitor_->View();
    const uint64_t selFrom = SelectionStart(), selTo = SelectionEnd();
    const QColor highlight = palette().color(QPalette::Highlight);
    const QColor text = palette().color(QPalette::Text);
    const QColor highlightedText = palette().color(QPalette::HighlightedText);
    paintedEnd_ = 0;
    for (size_t i = top; i < last; ++i) {
        const int y = static_cast<int>(i - top) * lineHeight;
        const ShownRow row = monitor_->Row(i);
        paintedEnd_ = row.End;
        // The selected bytes, in the hex cells and among the characters.
        QRegion selected;
        const uint64_t from = std::max(selFrom, row.Row.Start), to = std::min(selTo, row.End);
        for (uint64_t at = from; at < to; ++at) {
            const ByteCells cells = CellsOf(view, static_cast<size_t>(at - row.Row.Start));
            const auto cell = [&](int column, int width) {
                return QRectF(left + column * charWidth, y, width * charWidth, lineHeight).toAlignedRect();
            };
            if (cells.Hex >= 0) selected += cell(cells.Hex, 2);
            selected += cell(cells.Glyph, 1);
        }
        for (const QRect& r : selected) painter.fillRect(r, highlight);
        const QString line = QString::fromUtf8(monitor_->RowText(i, RowStyle::Screen));
        DrawRow(painter, line, left, y + ascent, row.Row.Dir == Direction::Sent ? SentColour : text);
        if (!selected.isEmpty()) {
            painter.setClipRegion(selected);
            DrawRow(painter, line, left, y + ascent, highlightedText);
            painter.setClipping(false);
        }
    }
    // The caret, where the next byte goes or the selection ends.
    if (hasFocus() && view == MonitorView::Text) {
        const size_t caretRow = monitor_->RowOf(caret_);
        if (caretRow >= top && caretRow < last) {
            const ShownRow row = monitor_->Row(caretRow);
            const int x = left + static_cast<int>(static_cast<qreal>(caret_ - row.Row.Start) * charWidth);
            painter.fillRect(x, static_cast<int>(caretRow - top) * lineHeight, 1, lineHeight, text);
        }
    }
}

}  // namespace tessaron
