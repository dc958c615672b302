// One row of the readings table for one delivered record: when, where from, which record of
// which run, the field texts as a JSON array, and each field as text and, where the text is
// a number, as a number.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "ports/clock.h"
#include "transfer/outlet.h"

namespace tessaron {

// A value bound to a statement's parameter: NULL, an integer, a number or UTF-8 text.
using SqlValue = std::variant<std::monostate, int64_t, double, std::string>;

struct ReadingRow {
    std::string Time;                // ISO 8601 local time with milliseconds and the UTC offset
    std::string Station;             // the host name
    std::string Topic;               // the data-exchange topic (normally the COM name)
    std::string RunStart;            // ISO 8601, like Time: with Station, Topic and Record the row's key
    std::optional<int64_t> Record;   // the record number; none when it is not a whole number
    std::string Fields;              // ["12.50","g"]: the field texts as a JSON array of UTF-8 strings
    std::vector<std::string> Texts;  // field_1 ..: DatabaseText of each field
    std::vector<std::optional<double>> Values;  // value_1 ..: the text as a number, or NULL

    int FieldCount() const { return static_cast<int>(Texts.size()); }
    // What the row keeps in memory, near enough: its texts, the JSON array and the numbers.
    size_t Bytes() const;
};

// What every row of a run shares.
struct RowSource {
    std::string Station;          // UTF-8
    std::string Topic;            // UTF-8 (DatabaseText of the topic)
    char DecimalSeparator = '.';  // the locale's, taken besides '.' in number texts
};

ReadingRow BuildReadingRow(const DeliveredRecord& record, const RowSource& source,
                           const std::string& runStart);

// Program text (Windows-1252) as UTF-8 for a text column. PostgreSQL's text cannot hold NUL:
// it becomes the symbol for NUL (U+2400).
std::string DatabaseText(const std::string& bytes);

// The record number as a whole number ("12"); none for anything else.
std::optional<int64_t> RecordNumberValue(const std::string& text);

// The start of the run each record belongs to. Record numbers count up within a run; a
// number that does not (the counter was reset, the configuration read again) starts a new
// run at that record's time, at least a millisecond after the one before, so that the key
// (station, topic, run start, record) stays unique.
class RunStarts {
public:
    explicit RunStarts(const LocalDateTime& start);
    const std::string& For(std::optional<int64_t> record, const LocalDateTime& time);

private:
    int64_t startMs_;  // since 1970 UTC
    std::string start_;
    std::optional<int64_t> last_;
};

// Milliseconds since 1970-01-01 UTC, and back in a given offset.
int64_t EpochMilliseconds(const LocalDateTime& time);
LocalDateTime FromEpochMilliseconds(int64_t ms, int utcOffsetMinutes);

}  // namespace tessaron
