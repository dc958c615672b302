#include "platform/qt/qt_locale.h"

#include <QLocale>

namespace tessaron {

char SystemDecimalSeparator() { return QLocale::system().decimalPoint() == QStringLiteral(",") ? ',' : '.'; }

}  // namespace tessaron
