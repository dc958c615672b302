// How the shared controls draw 8-bit text: one character per byte, control codes as the
// terminal font drew them.
#pragma once

#include <QString>
#include <string>

namespace tessaron {

// A stored string as a control-character box shows it: display notation (NUL as code 255),
// then one glyph per byte, so that a position in the box is a position in the string.
QString DisplayGlyphs(const std::string& bytes);

}  // namespace tessaron
