#include "gui/help/help_keys.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QKeySequence>
#include <QPointer>
#include <QShortcut>
#include <QWidget>

namespace tessaron {
namespace {

constexpr const char* ShortcutName = "HelpKey";

bool HasOwnF1(QWidget& window) {
    const QKeySequence f1(Qt::Key_F1);
    if (window.findChild<QShortcut*>(ShortcutName, Qt::FindDirectChildrenOnly)) return true;
    for (const QAction* action : window.findChildren<QAction*>())
        if (action->shortcuts().contains(f1)) return true;
    for (const QAction* action : window.actions())
        if (action->shortcuts().contains(f1)) return true;
    return false;
}

}  // namespace

HelpKeys::HelpKeys(std::function<void(QWidget& window)> open, QObject* parent)
    : QObject(parent), open_(std::move(open)) {
    QCoreApplication::instance()->installEventFilter(this);
}

HelpKeys::~HelpKeys() {
    if (QCoreApplication::instance()) QCoreApplication::instance()->removeEventFilter(this);
}

void HelpKeys::Attach(QWidget& window) {
    if (HasOwnF1(window)) return;
    auto* key = new QShortcut(QKeySequence(Qt::Key_F1), &window);
    key->setObjectName(ShortcutName);
    key->setContext(Qt::WindowShortcut);
    QPointer<QWidget> target(&window);
    QPointer<HelpKeys> self(this);
    connect(key, &QShortcut::activated, &window, [self, target] {
        if (self && target) self->open_(*target);
    });
}

bool HelpKeys::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(watched);
        const Qt::WindowType type = widget->windowType();
        if (widget->isWindow() && (type == Qt::Window || type == Qt::Dialog)) Attach(*widget);
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace tessaron
