#include "config/value_reader.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace tessaron {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// At most this much of a bad line is quoted in a fault report.
constexpr size_t QuoteLimit = 40;

std::string Shown(std::string_view line) {
    std::string out;
    for (char ch : line.substr(0, QuoteLimit)) {
        const auto b = static_cast<unsigned char>(ch);
        if (b >= 0x20 && b < 0x7F) {
            out += ch;
        } else {
            static const char hex[] = "0123456789abcdef";
            out += "\\x";
            out += hex[b >> 4];
            out += hex[b & 15];
        }
    }
    if (line.size() > QuoteLimit) out += "...";
    return "\"" + out + "\"";
}

}  // namespace

std::optional<int64_t> FirstNumberOnLine(std::string_view line) {
    size_t i = 0;
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    const size_t start = i;
    if (i < line.size() && (line[i] == '-' || line[i] == '+')) ++i;
    const size_t digitsStart = i;
    while (i < line.size() && IsDigit(line[i])) ++i;
    size_t digits = i - digitsStart;
    if (i < line.size() && line[i] == '.') {
        const size_t fracStart = ++i;
        while (i < line.size() && IsDigit(line[i])) ++i;
        digits += i - fracStart;
    }
    if (digits == 0) return std::nullopt;
    if (i < line.size() && (line[i] == 'e' || line[i] == 'E')) {
        size_t j = i + 1;
        if (j < line.size() && (line[j] == '-' || line[j] == '+')) ++j;
        if (j < line.size() && IsDigit(line[j])) {
            while (j < line.size() && IsDigit(line[j])) ++j;
            i = j;
        }
    }
    std::string text(line.substr(start, i - start));
    if (!text.empty() && text[0] == '+') text.erase(0, 1);
    double value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    value = std::nearbyint(value);
    if (!(value >= -9.2e18 && value <= 9.2e18)) return std::nullopt;
    return static_cast<int64_t>(value);
}

std::optional<std::string_view> ValueReader::NextLine() {
    if (pos_ >= bytes_.size()) return std::nullopt;
    const size_t start = pos_;
    size_t end = start;
    while (end < bytes_.size() && bytes_[end] != '\r' && bytes_[end] != '\n') ++end;
    pos_ = end;
    if (pos_ < bytes_.size()) {
        if (bytes_[pos_] == '\r' && pos_ + 1 < bytes_.size() && bytes_[pos_ + 1] == '\n') ++pos_;
        ++pos_;
    }
    ++line_;
    return bytes_.substr(start, end - start);
}

std::string ValueReader::Describe(std::string_view name, int index) {
    std::string text(name);
    if (index >= 0) text += " " + std::to_string(index);
    return text;
}

void ValueReader::Fail(std::string problem) {
    if (problem_.empty()) problem_ = std::move(problem);
}

std::optional<std::string_view> ValueReader::LineFor(std::string_view name, int index) {
    if (!Ok()) return std::nullopt;
    const int number = line_;
    auto line = NextLine();
    if (!line) Fail("the file ends at line " + std::to_string(number) + ", before " + Describe(name, index));
    return line;
}

std::optional<int64_t> ValueReader::NumberFor(std::string_view name, int index, int64_t low, int64_t high) {
    const int number = line_;
    const auto line = LineFor(name, index);
    if (!line) return std::nullopt;
    const auto value = FirstNumberOnLine(*line);
    if (!value) {
        Fail("line " + std::to_string(number) + " (" + Describe(name, index) + ") holds " + Shown(*line) +
             " where a number belongs");
        return std::nullopt;
    }
    if (*value < low || *value > high) {
        Fail("line " + std::to_string(number) + " (" + Describe(name, index) + ") holds " +
             std::to_string(*value) + ", outside " + std::to_string(low) + " to " + std::to_string(high));
        return std::nullopt;
    }
    return value;
}

void ValueReader::Int16(int16_t& out, std::string_view name, int index) {
    if (auto v =
            NumberFor(name, index, std::numeric_limits<int16_t>::min(), std::numeric_limits<int16_t>::max()))
        out = static_cast<int16_t>(*v);
}

void ValueReader::Int32(int32_t& out, std::string_view name, int index) {
    if (auto v =
            NumberFor(name, index, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()))
        out = static_cast<int32_t>(*v);
}

void ValueReader::Flag(bool& out, std::string_view name, int index) {
    if (auto v =
            NumberFor(name, index, std::numeric_limits<int16_t>::min(), std::numeric_limits<int16_t>::max()))
        out = *v != 0;
}

void ValueReader::Ranged(int64_t& out, int64_t low, int64_t high, std::string_view name, int index) {
    if (auto v = NumberFor(name, index, low, high)) out = *v;
}

void ValueReader::Text(std::string& out, std::string_view name, int index) {
    if (auto line = LineFor(name, index)) out.assign(*line);
}

void ValueReader::SkipLine(std::string_view name) { LineFor(name, -1); }

void ValueReader::CharCode(std::string& out, std::string_view name, int index) {
    if (auto v = NumberFor(name, index, 0, 255)) out.assign(1, static_cast<char>(*v));
}

void ValueReader::PreInputEntry(std::string& out, int index) {
    if (!Ok()) return;
    const size_t pos = pos_;
    const int line = line_;
    const auto text = LineFor("PreInputTable", index);
    if (!text) return;
    if (*text == "Ignore" || *text == "Void Record") {
        out.assign(*text);
        return;
    }
    pos_ = pos;
    line_ = line;
    CharCode(out, "PreInputTable", index);
}

void ValueReader::Raw(std::string& out, int64_t count, std::string_view name, int index) {
    if (!Ok()) return;
    if (count < 0 || static_cast<uint64_t>(count) > bytes_.size() - pos_) {
        Fail("the file ends inside " + Describe(name, index) + " (" + std::to_string(count) +
             " characters from byte " + std::to_string(pos_) + ")");
        return;
    }
    const std::string_view raw = bytes_.substr(pos_, static_cast<size_t>(count));
    for (size_t i = 0; i < raw.size(); ++i)
        if (raw[i] == '\n' || (raw[i] == '\r' && (i + 1 >= raw.size() || raw[i + 1] != '\n'))) ++line_;
    out.assign(raw);
    pos_ += raw.size();
}

void ValueReader::Counted(std::string& out, std::string_view name, int index) {
    int64_t length = 0;
    Ranged(length, 0, std::numeric_limits<int16_t>::max(), std::string(name) + " length", index);
    Raw(out, length, name, index);
}

}  // namespace tessaron
