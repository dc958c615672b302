// The port analyzer's input box (`Buffer`): a window on the monitor's rows that draws only the
// rows in sight, so a capture of many megabytes scrolls as fast as a short one. The
// selection is a range of the view's stream, made with the mouse, Shift with the arrow keys,
// Home and End, or by Find; without one, the caret follows the newest byte. A view scrolled
// to the end stays at the end as bytes arrive; one scrolled back stays where it is.
#pragma once

#include <QAbstractScrollArea>
#include <cstdint>

class QPainter;

namespace tessaron {

class PortMonitor;

class StreamView : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit StreamView(QWidget* parent = nullptr);

    // The monitor must outlive the view (or be replaced first).
    void SetMonitor(PortMonitor* monitor);
    // Bytes or rows were added: the scroll range follows.
    void Refresh();
    // The rows were built afresh (another view, a clear): the selection goes, the end shows.
    void Reset();

    bool HasSelection() const { return anchor_ != caret_; }
    uint64_t SelectionStart() const { return anchor_ < caret_ ? anchor_ : caret_; }
    uint64_t SelectionEnd() const { return anchor_ < caret_ ? caret_ : anchor_; }
    uint64_t Caret() const { return caret_; }
    // Selects [from, to) of the stream and scrolls it into sight.
    void Select(uint64_t from, uint64_t to);
    // Characters that fit across the box: the width of a row of the Text view.
    int FittingColumns() const;
    // The row shown at the top.
    int TopRow() const;
    // Where the bytes drawn by the last paint end (how far the box has really shown).
    uint64_t PaintedEnd() const { return paintedEnd_; }

    // Signals are named in camelBack, as the toolkit names its own.
    // NOLINTBEGIN(readability-identifier-naming)
signals:
    void selectionChanged();
    void copyRequested();
    void widthChanged();
    // NOLINTEND(readability-identifier-naming)

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void DrawRow(QPainter& painter, const QString& line, int left, int baseline, const QColor& colour);
    int LineHeight() const;
    qreal CharWidth() const;
    int VisibleRows() const;
    uint64_t OffsetAt(const QPoint& point) const;
    void MoveCaret(uint64_t to, bool extend);
    void ShowOffset(uint64_t offset);
    void UpdateScrollBars();
    void ScrollToRow(int row);
    bool AtEnd() const;

    PortMonitor* monitor_ = nullptr;
    uint64_t anchor_ = 0;
    uint64_t caret_ = 0;
    // The stream offset of the top row, so the view stays on its bytes when older rows go.
    uint64_t topOffset_ = 0;
    bool following_ = true;  // scrolled to the end
    bool settingScroll_ = false;
    uint64_t paintedEnd_ = 0;
};

}  // namespace tessaron
