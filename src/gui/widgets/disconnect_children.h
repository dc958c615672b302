// Before a window's children go (QWidget's destructor deletes them, the focused one first), the
// focus moves and a box's editing ends: by then the window's own part has been destroyed, so
// none of that may reach its handlers. Its destructor calls this.
#pragma once

#include <QCoreApplication>
#include <QObject>

namespace tessaron {

inline void DisconnectFromChildren(QObject& receiver) {
    QObject::disconnect(QCoreApplication::instance(), nullptr, &receiver, nullptr);
    for (QObject* child : receiver.findChildren<QObject*>())
        QObject::disconnect(child, nullptr, &receiver, nullptr);
}

}  // namespace tessaron
