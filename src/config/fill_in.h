// Messages made of a text (maybe translated) and the values it names: a file name, a number,
// an expression.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace tessaron {

// `text` with %1 to %9 replaced by the arguments ("%1" is the first); a translation may put
// them in another order. Other % signs stay, and an argument's own % signs are not replaced.
// A text that holds more than ASCII is a translation, in UTF-8: an argument that is not valid
// UTF-8 (Windows-1252 data, such as an expression holding "µ") is converted to it, so that the
// whole message reads as UTF-8. An ASCII text takes its arguments byte for byte.
std::string FillIn(std::string_view text, std::initializer_list<std::string_view> args);

// At most `maxBytes` of `text`; a UTF-8 text is not cut inside a character.
std::string CutText(const std::string& text, size_t maxBytes);

}  // namespace tessaron
