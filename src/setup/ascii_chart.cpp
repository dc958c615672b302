#include "setup/ascii_chart.h"

#include "config/name_tables.h"

namespace tessaron {

std::array<std::string, 256> AsciiChartLines() {
    std::array<std::string, 256> lines;
    for (int c = 0; c < 256; ++c) {
        std::string line = " " + std::to_string(c);
        if (c == 0) {
            line += "\t    NUL";
        } else if (c == 9) {
            line += "\t    TAB";
        } else {
            // The character itself, and the name of a control code.
            line += "   \t";
            line += static_cast<char>(c);
            if (c < 32) line += ControlName(c);
            line += "   ";
        }
        lines[static_cast<size_t>(c)] = std::move(line);
    }
    return lines;
}

std::string AsciiChartPick(size_t line, const std::vector<std::string>& extraLines) {
    if (line < extraLines.size()) return extraLines[line];
    return std::string(1, static_cast<char>((line - extraLines.size()) & 0xFF));
}

std::string ConfirmAsciiChart(Configuration& config, size_t line,
                              const std::vector<std::string>& extraLines) {
    config.ConfigChanged = true;
    return AsciiChartPick(line, extraLines);
}

}  // namespace tessaron
