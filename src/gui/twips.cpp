#include "gui/twips.h"

#include <QFontDatabase>
#include <QFontInfo>

namespace tessaron {

QFont MonospaceFont() {
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setStyleHint(QFont::TypeWriter);
    // Without a desktop theme (offscreen, a bare X server) the system's fixed font can be the
    // proportional general font; the columns of the lists need a fixed pitch.
    for (const char* family :
         {"DejaVu Sans Mono", "Liberation Mono", "Noto Mono", "Courier New", "monospace"}) {
        if (QFontInfo(font).fixedPitch()) break;
        font.setFamily(family);
    }
    return font;
}

QFont CompactFont() {
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setPixelSize(11);
    return font;
}

}  // namespace tessaron
