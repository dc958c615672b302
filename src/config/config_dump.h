// Plain-text listing of every saved member, one "Name=Value" line each (the --print-config
// output): numbers in decimal, flags true/false, strings quoted with C-style escapes.
#pragma once

#include <string>
#include <string_view>

#include "config/configuration.h"

namespace tessaron {

// In double quotes; \\ \" \r \n \t, and every other byte outside 0x20..0x7E as \xHH.
std::string QuoteBytes(std::string_view bytes);

// Every saved member in the order of the model's tables, arrays as Name[i]=Value over their
// whole bounds, then ConfigLoaded= and ConfigChanged=. Lines end with LF.
std::string DumpConfiguration(const Configuration& config);

}  // namespace tessaron
