#include "transfer/database/reading_row.h"

#include <charconv>
#include <cmath>

#include "config/text_codec.h"
#include "engine/format_date.h"
#include "engine/value.h"
#include "transfer/json_string.h"
#include "transfer/publish/record_json.h"

namespace tessaron {

std::string DatabaseText(const std::string& bytes) {
    std::string text;
    text.reserve(bytes.size());
    size_t start = 0;
    for (size_t nul; (nul = bytes.find('\0', start)) != std::string::npos; start = nul + 1) {
        text += Cp1252ToUtf8(std::string_view(bytes).substr(start, nul - start));
        AppendUtf8(text, U'\u2400');
    }
    text += Cp1252ToUtf8(std::string_view(bytes).substr(start));
    return text;
}

size_t ReadingRow::Bytes() const {
    size_t bytes =
        sizeof(ReadingRow) + Time.size() + Station.size() + Topic.size() + RunStart.size() + Fields.size();
    for (const std::string& text : Texts) bytes += sizeof(std::string) + text.size();
    return bytes + Values.size() * sizeof(std::optional<double>);
}

std::optional<int64_t> RecordNumberValue(const std::string& text) {
    int64_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty() || text[0] == '+') return {};
    return value;
}

ReadingRow BuildReadingRow(const DeliveredRecord& record, const RowSource& source,
                           const std::string& runStart) {
    ReadingRow row;
    row.Time = IsoLocalTime(record.Time);
    row.Station = source.Station;
    row.Topic = source.Topic;
    row.RunStart = runStart;
    row.Record = RecordNumberValue(record.Number);
    row.Fields = "[";
    row.Texts.reserve(record.Fields.size());
    row.Values.reserve(record.Fields.size());
    for (size_t i = 0; i < record.Fields.size(); ++i) {
        const std::string& field = record.Fields[i];
        if (i > 0) row.Fields += ',';
        row.Fields += JsonString(field, JsonHighBytes::Utf8);
        row.Texts.push_back(DatabaseText(field));
        const std::optional<double> value = StrictNumberText(field, source.DecimalSeparator);
        row.Values.push_back(value && std::isfinite(*value) ? value : std::nullopt);
    }
    row.Fields += ']';
    return row;
}

int64_t EpochMilliseconds(const LocalDateTime& t) {
    const int64_t days = DaysFromCivil(t.Year, t.Month, t.Day);
    const int64_t seconds = days * 86400 + int64_t{t.Hour} * 3600 + int64_t{t.Minute} * 60 + t.Second -
                            int64_t{t.UtcOffsetMinutes} * 60;
    return seconds * 1000 + t.Millisecond;
}

LocalDateTime FromEpochMilliseconds(int64_t ms, int utcOffsetMinutes) {
    int64_t local = ms + static_cast<int64_t>(utcOffsetMinutes) * 60000;
    int64_t days = local >= 0 ? local / 86400000 : -((-local + 86399999) / 86400000);
    int64_t inDay = local - days * 86400000;
    LocalDateTime t;
    CivilFromDays(days, t.Year, t.Month, t.Day);
    t.Hour = static_cast<int>(inDay / 3600000);
    t.Minute = static_cast<int>(inDay / 60000 % 60);
    t.Second = static_cast<int>(inDay / 1000 % 60);
    t.Millisecond = static_cast<int>(inDay % 1000);
    t.UtcOffsetMinutes = utcOffsetMinutes;
    return t;
}

RunStarts::RunStarts(const LocalDateTime& start)
    : startMs_(EpochMilliseconds(start)), start_(IsoLocalTime(start)) {}

const std::string& RunStarts::For(std::optional<int64_t> record, const LocalDateTime& time) {
    if (record && last_ && *record <= *last_) {
        const int64_t at = std::max(EpochMilliseconds(time), startMs_ + 1);
        startMs_ = at;
        start_ = IsoLocalTime(FromEpochMilliseconds(at, time.UtcOffsetMinutes));
    }
    if (record) last_ = record;
    return start_;
}

}  // namespace tessaron
