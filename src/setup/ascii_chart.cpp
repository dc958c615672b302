#include "setup/ascii_chart.h"

#include "config/name_tables.h"

namespace tessaron {

std::array<std::string, 256> AsciiChartLines() {
    std::array<std::string, 256> lines;
    for (int c = 0; c < 256; ++c) {
        const std::string code = " " + std::to_string(c);
        const std::string ch(1, static_cast<char>(c));
        if (c == 0)
            lines[c] = code + "\t    NUL";
        else if (c == 9)
            lines[c] = code + "\t    TAB";
        else if (c < 32)
            lines[c] = code + "   \t" + ch + ControlName(c) + "   ";
        else
            lines[c] = code + "   \t" + ch + "   ";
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
