#include "platform/qt/qt_sound.h"

#include <QApplication>
#include <cstdio>

namespace tessaron {

void QtSound::Beep() {
    if (qobject_cast<QApplication*>(QCoreApplication::instance())) {
        QApplication::beep();
        return;
    }
    std::fputc('\a', stderr);
    std::fflush(stderr);
}

}  // namespace tessaron
