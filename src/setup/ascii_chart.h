// The ASCII chart: one line per character code, and which result a chosen line gives when a
// caller has put extra lines of its own on top of the list.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "config/configuration.h"

namespace tessaron {

// Line c for code c: the code with a leading blank, a TAB, then the character and, for a
// control code, its three-letter name (code 0 and code 9 show only their names).
std::array<std::string, 256> AsciiChartLines();

// The two lines the pre-input translation editor puts on top of the chart.
inline const std::vector<std::string> PreInputChartExtraLines = {" Ignore", " Void Record"};

// The result of choosing line `line` of a list that starts with `extraLines`: the full text
// of an extra line, else the one character whose code is the line's position below them.
std::string AsciiChartPick(size_t line, const std::vector<std::string>& extraLines);

// The chart's OK (or a double click): marks the configuration changed, even when the caller
// then discards the character, and returns AsciiChartPick.
std::string ConfirmAsciiChart(Configuration& config, size_t line, const std::vector<std::string>& extraLines);

}  // namespace tessaron
