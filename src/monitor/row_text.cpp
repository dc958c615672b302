#include "monitor/row_text.h"

#include <cstdio>

#include "config/text_codec.h"

namespace tessaron {
namespace {

constexpr int HexPrefix = 12;        // "> " + 8 offset digits + 2 blanks
constexpr int TimestampPrefix = 26;  // time (12) + blank + gap (10) + blank + mark + blank
constexpr char HexDigits[] = "0123456789abcdef";

int PrefixOf(MonitorView view) { return view == MonitorView::Hex ? HexPrefix : TimestampPrefix; }

int HexCell(int prefix, size_t k) { return prefix + 3 * static_cast<int>(k) + (k >= 8 ? 1 : 0); }

// The column of the bar before the characters: two blanks after the last hex cell.
int BarColumn(int prefix) { return HexCell(prefix, HexRowBytes - 1) + 4; }

void AppendGlyph(std::string& out, unsigned char byte, RowStyle style) {
    if (style == RowStyle::Screen) {
        AppendUtf8(out, ByteGlyph(byte));
    } else {
        out += byte >= 0x20 && byte < 0x7f ? static_cast<char>(byte) : '.';
    }
}

void AppendHexAndGlyphs(std::string& out, int prefix, std::string_view bytes, RowStyle style) {
    for (size_t k = 0; k < bytes.size() && k < HexRowBytes; ++k) {
        out.resize(static_cast<size_t>(HexCell(prefix, k)), ' ');
        const auto b = static_cast<unsigned char>(bytes[k]);
        out += HexDigits[b >> 4];
        out += HexDigits[b & 15];
    }
    out.resize(static_cast<size_t>(BarColumn(prefix)), ' ');
    out += '|';
    for (size_t k = 0; k < bytes.size() && k < HexRowBytes; ++k)
        AppendGlyph(out, static_cast<unsigned char>(bytes[k]), style);
    out += '|';
}

}  // namespace

std::string GapText(uint32_t gapMs) {
    // The column holds ten characters: a day and more is only said to be long.
    if (gapMs >= 100000000u) return ">99999 s";
    char text[24];
    std::snprintf(text, sizeof text, "+%u.%03u", gapMs / 1000, gapMs % 1000);
    return text;
}

std::string DayTimeText(uint32_t dayMs) {
    const unsigned s = dayMs / 1000;
    char text[24];
    std::snprintf(text, sizeof text, "%02u:%02u:%02u.%03u", s / 3600 % 100, s / 60 % 60, s % 60,
                  dayMs % 1000);
    return text;
}

std::string RowText(MonitorView view, const MonitorRow& row, std::string_view bytes, RowStyle style) {
    std::string out;
    if (view == MonitorView::Text) {
        for (char c : bytes) AppendGlyph(out, static_cast<unsigned char>(c), style);
        return out;
    }
    const char mark = row.Dir == Direction::Sent ? '>' : ' ';
    if (view == MonitorView::Hex) {
        char offset[24];
        std::snprintf(offset, sizeof offset, "%c %08llx", mark, static_cast<unsigned long long>(row.Counted));
        out = offset;
    } else {
        if (!row.Continued) {
            out = DayTimeText(row.DayMs);
            out += ' ';
            out += GapText(row.GapMs);
        }
        out.resize(static_cast<size_t>(TimestampPrefix - 2), ' ');
        out += mark;
    }
    AppendHexAndGlyphs(out, PrefixOf(view), bytes, style);
    return out;
}

ByteCells CellsOf(MonitorView view, size_t k) {
    if (view == MonitorView::Text) return {-1, static_cast<int>(k)};
    const int prefix = PrefixOf(view);
    return {HexCell(prefix, k), BarColumn(prefix) + 1 + static_cast<int>(k)};
}

size_t ByteAtColumn(MonitorView view, int column, size_t rowBytes) {
    if (column < 0) return 0;
    if (view == MonitorView::Text) return std::min(static_cast<size_t>(column), rowBytes);
    const int prefix = PrefixOf(view);
    const int bar = BarColumn(prefix);
    size_t k = 0;
    if (column > bar) {
        k = static_cast<size_t>(column - bar - 1);
    } else {
        while (k < HexRowBytes && HexCell(prefix, k) + 2 <= column) ++k;
    }
    return std::min(k, rowBytes);
}

}  // namespace tessaron
