// The program's icon, drawn in code: a serial pulse train on a rounded tile.
#pragma once

#include <QIcon>
#include <QPixmap>

namespace tessaron {

QPixmap TessaronIconPixmap(int size);
QIcon TessaronIcon();

}  // namespace tessaron
