// The text of one row of the port analyzer's views, and which column shows which byte.
//  Text:        the bytes, one character each
//  Hex:         `> 00000010  31 32 2e 35 0d 0a 31 32  2e 35 0d 0a           |12.5..12.5..|`
//  Timestamps:  `12:04:05.123 +0.250      31 32 2e 35 0d 0a                   |12.5..|`
// The first column of the Hex and Timestamps rows is `>` for bytes sent to the device and a
// blank for bytes received; a Timestamps line longer than 16 bytes goes on in rows without
// the time.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "monitor/monitor_rows.h"

namespace tessaron {

enum class RowStyle {
    Screen,  // UTF-8, every byte as its glyph (the control codes as the terminal font drew them)
    Plain,   // ASCII for files and the clipboard: printable bytes as themselves, others as '.'
};

// `bytes`: the row's bytes; `row.Counted` is the Hex offset of the first of them.
std::string RowText(MonitorView view, const MonitorRow& row, std::string_view bytes, RowStyle style);

// Where byte k of a row is drawn: its hex cell (-1 in the Text view) and its character.
struct ByteCells {
    int Hex = -1;
    int Glyph = 0;
};
ByteCells CellsOf(MonitorView view, size_t k);

// The byte of a row of `rowBytes` bytes drawn at `column` (its hex cell or its character);
// columns before the first byte give 0, columns after the last give rowBytes.
size_t ByteAtColumn(MonitorView view, int column, size_t rowBytes);

// Seconds with milliseconds, "+0.250".
std::string GapText(uint32_t gapMs);
// "12:04:05.123".
std::string DayTimeText(uint32_t dayMs);

}  // namespace tessaron
