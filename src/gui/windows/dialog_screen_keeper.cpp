#include "gui/windows/dialog_screen_keeper.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QResizeEvent>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include "gui/windows/window_placement.h"

namespace tessaron {

DialogScreenKeeper::DialogScreenKeeper(QObject* parent) : QObject(parent) {
    if (QCoreApplication::instance()) QCoreApplication::instance()->installEventFilter(this);
}

DialogScreenKeeper::~DialogScreenKeeper() {
    if (QCoreApplication::instance()) QCoreApplication::instance()->removeEventFilter(this);
}

void DialogScreenKeeper::KeepOnItsScreen(QWidget& window) {
    if (!window.isVisible() || !window.isWindow() || (window.windowState() & Qt::WindowMaximized)) return;
    const QScreen* screen = window.screen();
    if (!screen) return;
    // The window manager's frame, as it last told it (none before the window is framed).
    const QMargins frame = window.windowHandle() ? window.windowHandle()->frameMargins() : QMargins();
    const QRect client = window.geometry();
    const QPoint corner = KeepOnScreen(client, frame, screen->availableGeometry());
    if (corner != client.topLeft()) window.setGeometry(QRect(corner, client.size()));
}

bool DialogScreenKeeper::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Resize) return false;
    auto* dialog = qobject_cast<QDialog*>(watched);
    if (!dialog || !dialog->isWindow() || !dialog->isVisible()) return false;
    const auto* resize = static_cast<QResizeEvent*>(event);
    const QSize before = resize->oldSize(), after = resize->size();
    if (!before.isValid() || (after.width() <= before.width() && after.height() <= before.height()))
        return false;
    // Once the resize has been handled (the frame follows it).
    QTimer::singleShot(0, dialog, [dialog = QPointer<QDialog>(dialog)] {
        if (dialog) KeepOnItsScreen(*dialog);
    });
    return false;
}

}  // namespace tessaron
