#include "engine/format_date.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "engine/format_sections.h"

namespace tessaron {

long long DaysFromCivil(int year, int month, int day) {
    long long y = year - (month <= 2 ? 1 : 0);
    long long era = (y >= 0 ? y : y - 399) / 400;
    long long yoe = y - era * 400;
    long long mp = (month + 9) % 12;
    long long doy = (153 * mp + 2) / 5 + day - 1;
    long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

void CivilFromDays(long long z, int& year, int& month, int& day) {
    z += 719468;
    long long era = (z >= 0 ? z : z - 146096) / 146097;
    long long doe = z - era * 146097;
    long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    long long y = yoe + era * 400;
    long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    long long mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(y + (month <= 2 ? 1 : 0));
}

namespace {

enum class DateToken {
    Literal,
    Day,
    Weekday,
    WeekOfYear,
    Month,
    Minute,
    Quarter,
    DayOfYear,
    Year,
    Hour,
    Second,
    AmPm,
    ShortDate,
    LongDate,
    LongTime,
    General
};

struct Piece {
    Piece(DateToken kind, int width = 1, std::string text = {})
        : Kind(kind), Width(width), Text(std::move(text)) {}
    DateToken Kind;
    int Width = 1;     // run length (d..dddd, m..mmmm, yy/yyyy, hh, nn, ss, ww)
    std::string Text;  // literal text; for AmPm the written designator form
};

// The longest token is six letters ("dddddd"): a longer run is read six at a time, so the run
// is counted no further than that (a run of n letters costs O(n), not O(n^2)).
constexpr int LongestToken = 6;

int RunLength(std::string_view s, size_t i, char lower) {
    int n = 0;
    while (n < LongestToken && i + static_cast<size_t>(n) < s.size() &&
           LowerAscii(s[i + static_cast<size_t>(n)]) == lower)
        ++n;
    return n;
}

std::vector<Piece> Parse(std::string_view s, const FormatLocale& locale, bool& twelveHour) {
    std::vector<Piece> pieces;
    auto literal = [&](std::string_view text) {
        if (!pieces.empty() && pieces.back().Kind == DateToken::Literal)
            pieces.back().Text.append(text);
        else
            pieces.push_back({DateToken::Literal, 1, std::string(text)});
    };
    for (size_t i = 0; i < s.size();) {
        char c = s[i];
        char l = LowerAscii(c);
        if (c == '"') {
            size_t end = s.find('"', i + 1);
            if (end == std::string_view::npos) end = s.size();
            literal(s.substr(i + 1, end - i - 1));
            i = end + 1;
            continue;
        }
        if (c == '\\') {
            if (i + 1 < s.size()) literal(s.substr(i + 1, 1));
            i += 2;
            continue;
        }
        if (c == '/') {
            literal(std::string_view(&locale.DateSeparator, 1));
            ++i;
            continue;
        }
        if (c == ':') {
            literal(std::string_view(&locale.TimeSeparator, 1));
            ++i;
            continue;
        }
        if (l == 'a') {
            size_t len = EqualsIgnoreCase(s.substr(i, 5), "am/pm")  ? 5
                         : EqualsIgnoreCase(s.substr(i, 4), "ampm") ? 4
                         : EqualsIgnoreCase(s.substr(i, 3), "a/p")  ? 3
                                                                    : 0;
            if (len) {
                pieces.push_back({DateToken::AmPm, 1, std::string(s.substr(i, len))});
                twelveHour = true;
                i += len;
                continue;
            }
        }
        int n = RunLength(s, i, l);
        size_t used = static_cast<size_t>(n);
        switch (l) {
            case 'd':
                used = static_cast<size_t>(std::min(n, 6));
                if (used == 5)
                    pieces.push_back({DateToken::ShortDate});
                else if (used == 6)
                    pieces.push_back({DateToken::LongDate});
                else
                    pieces.push_back({DateToken::Day, static_cast<int>(used)});
                break;
            case 'w':
                used = static_cast<size_t>(std::min(n, 2));
                pieces.push_back({used == 2 ? DateToken::WeekOfYear : DateToken::Weekday});
                break;
            case 'm':
                used = static_cast<size_t>(std::min(n, 4));
                pieces.push_back({DateToken::Month, static_cast<int>(used)});
                break;
            case 'q':
                used = 1;
                pieces.push_back({DateToken::Quarter});
                break;
            case 'y':
                if (n == 1)
                    pieces.push_back({DateToken::DayOfYear});
                else if (n == 2)
                    pieces.push_back({DateToken::Year, 2});
                else {
                    used = static_cast<size_t>(std::min(n, 4));
                    pieces.push_back({DateToken::Year, 4});
                }
                break;
            case 'h':
            case 'n':
            case 's':
                used = static_cast<size_t>(std::min(n, 2));
                pieces.push_back({l == 'h'   ? DateToken::Hour
                                  : l == 'n' ? DateToken::Minute
                                             : DateToken::Second,
                                  static_cast<int>(used)});
                break;
            case 't':
                if (n >= 5) {
                    used = 5;
                    pieces.push_back({DateToken::LongTime});
                } else {
                    used = 1;
                    literal(s.substr(i, 1));
                }
                break;
            case 'c':
                used = 1;
                pieces.push_back({DateToken::General});
                break;
            default:
                used = 1;
                literal(s.substr(i, 1));
                break;
        }
        i += used;
    }
    // "m" or "mm" right after an hour or right before a second is the minute.
    int previous = -1;
    for (size_t k = 0; k < pieces.size(); ++k) {
        Piece& p = pieces[k];
        if (p.Kind == DateToken::Literal) continue;
        if (p.Kind == DateToken::Month && p.Width <= 2) {
            bool afterHour = previous >= 0 && pieces[static_cast<size_t>(previous)].Kind == DateToken::Hour;
            bool beforeSecond = false;
            for (size_t j = k + 1; j < pieces.size(); ++j) {
                if (pieces[j].Kind == DateToken::Literal) continue;
                beforeSecond = pieces[j].Kind == DateToken::Second;
                break;
            }
            if (afterHour || beforeSecond) p.Kind = DateToken::Minute;
        }
        previous = static_cast<int>(k);
    }
    return pieces;
}

void Two(std::string& out, int v) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d", v);
    out += buf;
}

std::string Render(const LocalDateTime& t, std::string_view format, const FormatLocale& locale,
                   GeneralParts general, int depth) {
    bool twelve = false;
    auto pieces = Parse(format, locale, twelve);
    long long days = DaysFromCivil(t.Year, t.Month, t.Day);
    int weekday = static_cast<int>(((days % 7) + 11) % 7);  // 0 = Sunday; 1970-01-01 was a Thursday
    int dayOfYear = static_cast<int>(days - DaysFromCivil(t.Year, 1, 1)) + 1;
    int jan1Weekday = static_cast<int>(((DaysFromCivil(t.Year, 1, 1) % 7) + 11) % 7);
    std::string out;
    auto sub = [&](const std::string& pattern, GeneralParts parts = {}) {
        if (depth < 2) out += Render(t, pattern, locale, parts, depth + 1);
    };
    for (const Piece& p : pieces) {
        switch (p.Kind) {
            case DateToken::Literal:
                out += p.Text;
                break;
            case DateToken::Day:
                if (p.Width == 1)
                    out += std::to_string(t.Day);
                else if (p.Width == 2)
                    Two(out, t.Day);
                else if (p.Width == 3)
                    out += locale.ShortDayNames[static_cast<size_t>(weekday)];
                else
                    out += locale.DayNames[static_cast<size_t>(weekday)];
                break;
            case DateToken::Weekday:
                out += std::to_string(weekday + 1);
                break;
            case DateToken::WeekOfYear:
                out += std::to_string((dayOfYear - 1 + jan1Weekday) / 7 + 1);
                break;
            case DateToken::Month: {
                size_t m = static_cast<size_t>(std::clamp(t.Month, 1, 12) - 1);
                if (p.Width == 1)
                    out += std::to_string(t.Month);
                else if (p.Width == 2)
                    Two(out, t.Month);
                else if (p.Width == 3)
                    out += locale.ShortMonthNames[m];
                else
                    out += locale.MonthNames[m];
                break;
            }
            case DateToken::Minute:
                if (p.Width == 1)
                    out += std::to_string(t.Minute);
                else
                    Two(out, t.Minute);
                break;
            case DateToken::Quarter:
                out += std::to_string((t.Month - 1) / 3 + 1);
                break;
            case DateToken::DayOfYear:
                out += std::to_string(dayOfYear);
                break;
            case DateToken::Year:
                if (p.Width == 2)
                    Two(out, ((t.Year % 100) + 100) % 100);
                else
                    out += std::to_string(t.Year);
                break;
            case DateToken::Hour: {
                int h = t.Hour;
                if (twelve) h = h % 12 == 0 ? 12 : h % 12;
                if (p.Width == 1)
                    out += std::to_string(h);
                else
                    Two(out, h);
                break;
            }
            case DateToken::Second:
                if (p.Width == 1)
                    out += std::to_string(t.Second);
                else
                    Two(out, t.Second);
                break;
            case DateToken::AmPm: {
                bool pm = t.Hour >= 12;
                const std::string& w = p.Text;
                if (w.size() == 3) {  // A/P or a/p: the written letter of the half
                    out += pm ? w[2] : w[0];
                } else if (w.size() == 5 && w[0] == 'a' && w[3] == 'p') {
                    std::string d = pm ? locale.PmDesignator : locale.AmDesignator;
                    for (char& c : d) c = LowerAscii(c);
                    out += d;
                } else {
                    out += pm ? locale.PmDesignator : locale.AmDesignator;
                }
                break;
            }
            case DateToken::ShortDate:
                sub(locale.ShortDatePattern);
                break;
            case DateToken::LongDate:
                sub(locale.LongDatePattern);
                break;
            case DateToken::LongTime:
                sub(locale.LongTimePattern);
                break;
            case DateToken::General:
                if (general.Date) sub(locale.ShortDatePattern);
                if (general.Date && general.Time) out += ' ';
                if (general.Time) sub(locale.LongTimePattern);
                break;
        }
    }
    return out;
}

}  // namespace

std::string FormatDate(const LocalDateTime& when, std::string_view format, const FormatLocale& locale,
                       GeneralParts general) {
    return Render(when, format, locale, general, 0);
}

}  // namespace tessaron
