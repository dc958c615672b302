#include "config/config_reader.h"

#include <cstdint>
#include <map>
#include <utility>
#include <variant>

#include "config/file_layouts.h"
#include "config/modes.h"
#include "config/value_reader.h"

namespace tessaron {

namespace {

using Lengths = std::map<std::pair<const MemberRow*, int>, int64_t>;

std::string& TextOf(MemberRef value) { return *std::get<std::string*>(value); }

// A number in the member's type; false when it does not fit.
bool StoreNumber(MemberRef value, int64_t number) {
    if (auto* v = std::get_if<int16_t*>(&value)) {
        if (number < INT16_MIN || number > INT16_MAX) return false;
        **v = static_cast<int16_t>(number);
    } else if (auto* v = std::get_if<int32_t*>(&value)) {
        if (number < INT32_MIN || number > INT32_MAX) return false;
        **v = static_cast<int32_t>(number);
    }
    return true;
}

// The member's own line: numbers in their type's range (or the member's own), flags, texts.
void ReadLine(ValueReader& r, const MemberRow& row, MemberRef value, int index) {
    if (row.Range) {
        int64_t number = 0;
        r.Ranged(number, row.Range->first, row.Range->second, row.Name, index);
        if (r.Ok()) StoreNumber(value, number);
        return;
    }
    std::visit(
        [&](auto* v) {
            using T = std::remove_pointer_t<decltype(v)>;
            if constexpr (std::is_same_v<T, int16_t>)
                r.Int16(*v, row.Name, index);
            else if constexpr (std::is_same_v<T, int32_t>)
                r.Int32(*v, row.Name, index);
            else if constexpr (std::is_same_v<T, bool>)
                r.Flag(*v, row.Name, index);
            else
                r.Text(*v, row.Name, index);
        },
        value);
}

// A 256-character translation table stored as one code line per character. The member
// changes only when all 256 codes were read.
void ReadCodeTable(ValueReader& r, std::string& table, std::string_view name) {
    std::string built(256, '\0');
    for (int c = 0; c < 256; ++c) {
        std::string ch;
        r.CharCode(ch, name, c);
        if (!r.Ok()) return;
        built[static_cast<size_t>(c)] = ch[0];
    }
    table = std::move(built);
}

// A text line that holds the text (WholeLine) or starts with its one character (FirstChar).
void ReadCharacterLine(ValueReader& r, std::string& out, std::string_view name, bool whole) {
    std::string line;
    r.Text(line, name);
    if (!r.Ok()) return;
    if (line.empty()) {
        r.Fail("line " + std::to_string(r.LineNumber() - 1) + " (" + std::string(name) + ") is empty");
        return;
    }
    if (whole)
        out = std::move(line);
    else
        out.assign(1, line[0]);
}

void ReadSlot(ValueReader& r, const FileSlot& slot, Configuration& c, Lengths& lengths) {
    if (slot.How == Stored::Skipped) {
        r.SkipLine("line " + std::to_string(r.LineNumber()));
        return;
    }
    if (slot.How == Stored::Discarded) {
        int32_t discarded = 0;
        r.Int32(discarded, "the closing number");
        return;
    }
    if (!slot.Member) return;
    const MemberRow& row = *slot.Member;
    const MemberRef value = row.At(c, slot.Index);
    const int index = slot.Index;
    switch (slot.How) {
        case Stored::Line:
            ReadLine(r, row, value, index);
            break;
        case Stored::CharCode:
            r.CharCode(TextOf(value), row.Name, index);
            break;
        case Stored::CodeLines:
            ReadCodeTable(r, TextOf(value), row.Name);
            break;
        case Stored::PreInput:
            r.PreInputEntry(TextOf(value), index);
            break;
        case Stored::Length:
            r.Ranged(lengths[{&row, index}], 0, INT16_MAX, std::string(row.Name) + " length", index);
            break;
        case Stored::Raw:
            r.Raw(TextOf(value), lengths[{&row, index}], row.Name, index);
            break;
        case Stored::Counted:
            r.Counted(TextOf(value), row.Name, index);
            break;
        case Stored::FirstChar:
        case Stored::WholeLine:
            ReadCharacterLine(r, TextOf(value), row.Name, slot.How == Stored::WholeLine);
            break;
        case Stored::Digits: {
            std::string line;
            r.Text(line, row.Name, index);
            if (r.Ok()) StoreNumber(value, FirstNumberOnLine(line).value_or(0));
            break;
        }
        case Stored::Skipped:
        case Stored::Discarded:
            break;
    }
}

// After the data of a version 1.1 file: its message line, and the DDE command it kept in the
// field postambles.
void FinishVersion11(ValueReader& r, Configuration& c, ParsedConfigFile& parsed) {
    if (!r.Ok()) return;
    if (!r.AtEnd()) parsed.LegacyMessage = std::string(r.NextLine().value_or(""));
    if (c.TransferMode == TransferMode::DdeServer)
        for (int n = 1; n <= c.NumFields; ++n)
            if (!c.FieldPostamble[static_cast<size_t>(n)].empty())
                c.DdeCommand = c.FieldPostamble[static_cast<size_t>(n)];
}

}  // namespace

ConfigFormat FormatOfHeader(std::string_view firstLine) {
    if (firstLine == HeaderVersion11) return ConfigFormat::Version11;
    if (firstLine == HeaderVersion200) return ConfigFormat::Version200;
    return ConfigFormat::Current;
}

bool IsKnownHeader(std::string_view firstLine) {
    return firstLine == HeaderVersion11 || firstLine == HeaderVersion200 || firstLine == HeaderCurrent ||
           firstLine == HeaderPlain;
}

ParsedConfigFile ParseConfigFile(std::string_view bytes, Configuration& config) {
    ParsedConfigFile parsed;
    ValueReader r(bytes);
    std::string header;
    r.Text(header, "the header");
    parsed.Format = FormatOfHeader(header);
    Lengths lengths;
    for (const FileSlot& slot : LayoutOf(parsed.Format)) {
        if (!r.Ok() || (slot.Optional && r.AtEnd())) break;
        ReadSlot(r, slot, config, lengths);
    }
    if (parsed.Format == ConfigFormat::Version11) FinishVersion11(r, config, parsed);
    parsed.Complete = r.Ok();
    parsed.Problem = r.Problem();
    return parsed;
}

}  // namespace tessaron
