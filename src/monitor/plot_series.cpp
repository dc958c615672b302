#include "monitor/plot_series.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/value.h"

namespace tessaron {
namespace {

constexpr int64_t MsPerDay = 86400000;

// Days from 1970-01-01 to a date of the proleptic Gregorian calendar.
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

// Blanks, tabs and line ends around a number, as the strict number rule takes them off.
std::string_view Trimmed(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    const size_t last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

// A CSV field: quoted when it holds the separator, a quote or a line break.
std::string CsvField(const std::string& text) {
    if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
    std::string out = "\"";
    for (char c : text) {
        if (c == '"') out += '"';
        out += c;
    }
    return out + "\"";
}

}  // namespace

int64_t LocalMilliseconds(const LocalDateTime& t) {
    const int64_t days = DaysFromCivil(t.Year, static_cast<unsigned>(t.Month), static_cast<unsigned>(t.Day));
    const int64_t seconds = (int64_t{t.Hour} * 60 + t.Minute) * 60 + t.Second;
    return days * MsPerDay + seconds * 1000 + t.Millisecond;
}

std::string LocalTimeText(int64_t localMs) {
    int64_t days = localMs / MsPerDay;
    int64_t ms = localMs % MsPerDay;
    if (ms < 0) {
        ms += MsPerDay;
        --days;
    }
    // The civil date of a day count (the inverse of DaysFromCivil).
    const int64_t z = days + 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const auto doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    const int64_t y = static_cast<int64_t>(yoe) + era * 400 + (m <= 2);
    char text[40];
    std::snprintf(text, sizeof text, "%04lld-%02u-%02u %02lld:%02lld:%02lld.%03lld",
                  static_cast<long long>(y), m, d, static_cast<long long>(ms / 3600000),
                  static_cast<long long>(ms / 60000 % 60), static_cast<long long>(ms / 1000 % 60),
                  static_cast<long long>(ms % 1000));
    return text;
}

std::string StatText(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.6g", value);
    return text;
}

void PlotSeries::SetSpan(PlotSpan span) {
    const int max = span.Unit == PlotSpanUnit::Minutes ? PlotSpan::MaxMinutes : PlotSpan::MaxReadings;
    span.Count = std::clamp(span.Count, 1, max);
    span_ = span;
    Trim();
}

bool PlotSeries::Add(const std::string& number, const LocalDateTime& time, std::string_view text,
                     char decimalSeparator) {
    const std::string_view trimmed = Trimmed(text);
    const std::optional<double> value = StrictNumberText(trimmed, decimalSeparator);
    if (!value || !std::isfinite(*value)) {
        ++skipped_;
        return false;
    }
    readings_.push_back(
        {*value, LocalMilliseconds(time), time.UtcOffsetMinutes, number, std::string(trimmed)});
    Trim();
    return true;
}

void PlotSeries::Trim() {
    if (span_.Unit == PlotSpanUnit::Readings) {
        while (readings_.size() > static_cast<size_t>(span_.Count)) readings_.pop_front();
    } else if (!readings_.empty()) {
        const int64_t from = readings_.back().LocalMs - int64_t{span_.Count} * 60000;
        while (readings_.front().LocalMs < from) readings_.pop_front();
    }
    while (readings_.size() > MaxKept) readings_.pop_front();
}

void PlotSeries::Clear() {
    readings_.clear();
    skipped_ = 0;
}

PlotStats PlotSeries::Stats() const {
    PlotStats s;
    s.Count = readings_.size();
    if (s.Count == 0) return s;
    s.Min = s.Max = readings_.front().Value;
    double sum = 0;
    for (const PlotReading& r : readings_) {
        s.Min = std::min(s.Min, r.Value);
        s.Max = std::max(s.Max, r.Value);
        sum += r.Value;
    }
    s.Mean = sum / static_cast<double>(s.Count);
    if (s.Count > 1) {
        double squares = 0;
        for (const PlotReading& r : readings_) squares += (r.Value - s.Mean) * (r.Value - s.Mean);
        s.StdDev = std::sqrt(squares / static_cast<double>(s.Count - 1));
    }
    return s;
}

std::vector<size_t> PlotSeries::Decimated(size_t buckets) const {
    const size_t n = readings_.size();
    std::vector<size_t> shown;
    if (buckets == 0 || n <= 2 * buckets) {
        shown.resize(n);
        for (size_t i = 0; i < n; ++i) shown[i] = i;
        return shown;
    }
    shown.reserve(2 * buckets);
    for (size_t b = 0; b < buckets; ++b) {
        const size_t first = b * n / buckets, last = (b + 1) * n / buckets;
        size_t low = first, high = first;
        for (size_t i = first; i < last; ++i) {
            if (readings_[i].Value < readings_[low].Value) low = i;
            if (readings_[i].Value > readings_[high].Value) high = i;
        }
        shown.push_back(std::min(low, high));
        if (low != high) shown.push_back(std::max(low, high));
    }
    return shown;
}

std::string PlotSeries::Csv() const {
    std::string out = "Record,Time,Value\r\n";
    for (const PlotReading& r : readings_)
        out += CsvField(r.Number) + "," + LocalTimeText(r.LocalMs) + "," + CsvField(r.Text) + "\r\n";
    return out;
}

}  // namespace tessaron
