#include "gui/widgets/item_box.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace tessaron {

ItemBox::ItemBox(QWidget* parent) : QLineEdit(parent) {
    setReadOnly(true);
    // Read-only boxes keep the look of ordinary text boxes.
    QPalette p = palette();
    p.setColor(QPalette::Base, palette().color(QPalette::Active, QPalette::Base));
    setPalette(p);
    setContextMenuPolicy(Qt::PreventContextMenu);
}

bool ItemBox::KeyKeepsEffect(int qtKey) {
    switch (qtKey) {
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
        case Qt::Key_End:
        case Qt::Key_Home:
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_F1:
        case Qt::Key_F4:
            return true;
        default:
            return false;
    }
}

void ItemBox::keyPressEvent(QKeyEvent* event) {
    if (KeyKeepsEffect(event->key())) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    event->accept();  // consumed: nothing is inserted, nothing else happens
}

void ItemBox::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    selectAll();
    emit focusEntered();
}

void ItemBox::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::RightButton) {
        QLineEdit::mousePressEvent(event);
        return;
    }
    event->accept();
    setFocus(Qt::MouseFocusReason);
    emit editMenuRequested(event->globalPosition().toPoint());
}

}  // namespace tessaron
