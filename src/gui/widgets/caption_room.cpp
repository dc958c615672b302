#include "gui/widgets/caption_room.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <algorithm>

#include "gui/widgets/named_label.h"

namespace tessaron {

int CaptionWidth(const QWidget& control) {
    const auto* button = qobject_cast<const QPushButton*>(&control);
    if (!button) return control.minimumSizeHint().width();
    const QStyle* style = control.style();
    return control.fontMetrics().horizontalAdvance(WithoutMnemonic(button->text())) +
           style->pixelMetric(QStyle::PM_ButtonMargin) + 2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth);
}

int WidenForCaptions(const std::vector<QWidget*>& row) {
    int shift = 0;
    int right = 0;
    for (QWidget* control : row) {
        QRect r = control->geometry().translated(shift, 0);
        const int missing = CaptionWidth(*control) - r.width();
        if (missing > 0) {
            r.setWidth(r.width() + missing);
            shift += missing;
        }
        control->setGeometry(r);
        right = std::max(right, r.right() + 1);
    }
    return right;
}

}  // namespace tessaron
