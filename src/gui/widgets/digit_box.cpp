#include "gui/widgets/digit_box.h"

#include <QKeyEvent>
#include <QTimer>

#include "gui/widgets/dialog_keys.h"
#include "runtime/application.h"
#include "setup/record_wizard.h"

namespace tessaron {

DigitBox::DigitBox(Application& app, bool beepOnDrop, QWidget* parent)
    : QLineEdit(parent), app_(app), beepOnDrop_(beepOnDrop) {}

void DigitBox::keyPressEvent(QKeyEvent* event) {
    if (consumeEnter_ && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        emit enterPressed();
        return;
    }
    if (IsDialogKey(*event)) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    const QString text = event->text();
    const bool typesCharacter = !text.isEmpty() && text[0].unicode() >= 0x20 && text[0].unicode() != 0x7F;
    if (typesCharacter && !(event->modifiers() & Qt::ControlModifier) &&
        !DigitBoxAccepts(static_cast<char>(text[0].unicode() < 0x80 ? text[0].unicode() : 0))) {
        if (beepOnDrop_) app_.Beeper().Beep();
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void DigitBox::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    // At once, so that what is typed next replaces the text; after a click once more, when the
    // click that gave the focus has placed the caret.
    selectAll();
    if (event->reason() != Qt::MouseFocusReason) return;
    QTimer::singleShot(0, this, [this] {
        if (hasFocus()) selectAll();
    });
}

}  // namespace tessaron
