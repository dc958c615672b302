// Reads the values of a configuration file one after another from its bytes. The first fault
// (early end, a line without a number, a number out of range) stops it: every later read leaves
// its target untouched, so the members read before the fault keep their new values and the
// rest keep their old ones.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tessaron {

// The first number of a line after leading blanks: an optional sign, digits, an optional
// fraction and exponent, rounded to the nearest integer (halves to even). Nullopt when the
// line holds no number or the value does not fit in 64 bits.
std::optional<int64_t> FirstNumberOnLine(std::string_view line);

class ValueReader {
public:
    explicit ValueReader(std::string_view bytes) : bytes_(bytes) {}

    bool Ok() const { return problem_.empty(); }
    const std::string& Problem() const { return problem_; }
    bool AtEnd() const { return pos_ >= bytes_.size(); }
    size_t Position() const { return pos_; }
    int LineNumber() const { return line_; }  // of the next line to be read, from 1

    // One line without its end (CR LF, CR or LF); nullopt at the end of the data.
    std::optional<std::string_view> NextLine();

    // Each reader names the value it is after ("FieldLength", index 5) for the fault report;
    // index < 0 means the member is no array.
    void Int16(int16_t& out, std::string_view name, int index = -1);
    void Int32(int32_t& out, std::string_view name, int index = -1);
    void Flag(bool& out, std::string_view name, int index = -1);
    // A number line whose value must lie in [low, high].
    void Ranged(int64_t& out, int64_t low, int64_t high, std::string_view name, int index = -1);
    void Text(std::string& out, std::string_view name, int index = -1);
    void SkipLine(std::string_view name);
    // The character whose code (0..255) is the number on the line.
    void CharCode(std::string& out, std::string_view name, int index = -1);
    // A pre-input entry: the words "Ignore" / "Void Record" as they are, else a character code.
    void PreInputEntry(std::string& out, int index);
    // Exactly count raw bytes, no separator.
    void Raw(std::string& out, int64_t count, std::string_view name, int index = -1);
    // A length line (0..32767) followed directly by that many raw bytes.
    void Counted(std::string& out, std::string_view name, int index = -1);

    // Stops the reader with a fault of the caller's own.
    void Fail(std::string problem);

private:
    std::optional<std::string_view> LineFor(std::string_view name, int index);
    std::optional<int64_t> NumberFor(std::string_view name, int index, int64_t low, int64_t high);
    static std::string Describe(std::string_view name, int index);

    std::string_view bytes_;
    size_t pos_ = 0;
    int line_ = 1;
    std::string problem_;
};

}  // namespace tessaron
