#include "platform/qt/qt_sound.h"

#include <QApplication>

namespace tessaron {

// Without the desktop (headless) there is nobody to hear it: stderr goes to a terminal, a file
// or the journal, and a bell per record there is only noise.
void QtSound::Beep() {
    if (qobject_cast<QApplication*>(QCoreApplication::instance())) QApplication::beep();
}

}  // namespace tessaron
