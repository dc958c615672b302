// Help opens the manual in the desktop's viewer, which cannot show a compressed file: a
// README.md.gz (as some packages ship it) is expanded into the user's cache folder first.
#pragma once

#include <QString>

namespace tessaron {

// The file to hand to the viewer for the help file found: `found` itself, or the expanded copy
// cacheDir/README.md of a compressed one. Empty when the compressed file cannot be expanded.
QString ReadableHelpFile(const QString& found, const QString& cacheDir);

}  // namespace tessaron
