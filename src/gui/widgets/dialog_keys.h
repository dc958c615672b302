// Keys that belong to the dialog, not to the box that has the focus: Tab and Shift+Tab move the
// focus on, Enter presses the default button, Esc cancels. They carry a text ("\t", "\r",
// "\x1b"), so a box that filters what is typed lets them through by this test first.
#pragma once

#include <QKeyEvent>

namespace tessaron {

inline bool IsDialogKey(const QKeyEvent& key) {
    switch (key.key()) {
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Escape:
            return true;
        default:
            return false;
    }
}

}  // namespace tessaron
