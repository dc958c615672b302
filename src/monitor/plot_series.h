// The runtime window's plot, without widgets: the readings of one field over the span the user
// chose (the last N readings, or the last T minutes up to the newest one), their statistics,
// the limits that mark a reading as outside, a bounded set of points to draw, and the CSV
// export. Field texts that are not numbers are skipped and counted.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ports/clock.h"

namespace tessaron {

struct PlotReading {
    double Value = 0;
    int64_t LocalMs = 0;           // the record's local date and time, ms since 1970-01-01 (local)
    int32_t UtcOffsetMinutes = 0;  // local time minus UTC then
    std::string Number;            // the record number as the runtime window showed it
    std::string Text;              // the field text, blanks around it taken off

    int64_t UtcMs() const { return LocalMs - int64_t{UtcOffsetMinutes} * 60000; }
};

enum class PlotSpanUnit { Readings, Minutes };

struct PlotSpan {
    static constexpr int MaxReadings = 1000000;
    static constexpr int MaxMinutes = 24 * 60;
    int Count = 100;
    PlotSpanUnit Unit = PlotSpanUnit::Readings;
    bool operator==(const PlotSpan&) const = default;
};

struct PlotLimits {
    std::optional<double> Low, High;
    bool Outside(double value) const { return (Low && value < *Low) || (High && value > *High); }
    bool operator==(const PlotLimits&) const = default;
};

struct PlotStats {
    size_t Count = 0;
    double Min = 0, Max = 0, Mean = 0;
    double StdDev = 0;  // of a sample: divided by Count - 1 (0 for a single reading)
};

class PlotSeries {
public:
    // However long the span, no more readings are kept (about 64 bytes each).
    static constexpr size_t MaxKept = 1000000;

    void SetSpan(PlotSpan span);
    const PlotSpan& Span() const { return span_; }
    void SetLimits(PlotLimits limits) { limits_ = limits; }
    const PlotLimits& Limits() const { return limits_; }

    // The plotted field of one record. True when its text is a number (blanks around it,
    // `decimalSeparator` or "." as the decimal point) and was kept.
    bool Add(const std::string& number, const LocalDateTime& time, std::string_view text,
             char decimalSeparator);
    void Clear();

    const std::deque<PlotReading>& Readings() const { return readings_; }
    // Texts skipped since the last Clear.
    size_t Skipped() const { return skipped_; }
    PlotStats Stats() const;
    // The readings to draw for a chart `buckets` points wide: all of them when they fit, else
    // the lowest and the highest of each of `buckets` runs, in order (so no peak is lost).
    std::vector<size_t> Decimated(size_t buckets) const;
    // The readings shown, as CSV: "Record,Time,Value" and one CR LF-ended row per reading.
    std::string Csv() const;

private:
    void Trim();

    PlotSpan span_;
    PlotLimits limits_;
    std::deque<PlotReading> readings_;
    size_t skipped_ = 0;
};

// ms since 1970-01-01 of a local date and time, as if it were UTC.
int64_t LocalMilliseconds(const LocalDateTime& time);
// "2024-05-01 12:04:05.123".
std::string LocalTimeText(int64_t localMs);
// A number for the statistics line: up to six significant digits ("12.505", "1.5e+07").
std::string StatText(double value);

}  // namespace tessaron
