// Setting members by name, from lines as the --print-config listing shows them:
//   Name=Value  or  Name[index]=Value
// Numbers in decimal, flags true or false, texts in double quotes with the listing's escapes
// (\\ \" \r \n \t \xHH); a text value without quotes is taken byte for byte as it stands.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "config/configuration.h"

namespace tessaron {

// Sets the member the line names. Empty on success; otherwise what is wrong, naming the
// member (unknown name, index out of bounds, a value of the wrong kind or out of range, a
// value the file cannot keep), and config is as it was. ConfigLoaded and ConfigChanged are
// accepted (true or false) and change nothing: they tell the state of a loaded file.
std::string AssignConfigLine(Configuration& config, std::string_view line);

// The bytes of a quoted value as QuoteBytes writes it; nullopt with *problem set otherwise.
std::optional<std::string> UnquoteBytes(std::string_view quoted, std::string* problem);

}  // namespace tessaron
