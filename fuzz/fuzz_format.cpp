// Formats values of every kind by arbitrary format text in both locales, and dates by it;
// the text forms of numbers must read back.
// Input: a control byte, eight bytes of number, then "value text" NUL "format text".
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "engine/format.h"

using namespace tessaron;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 9) return 0;
    const uint8_t control = data[0];
    double number = 0;
    std::memcpy(&number, data + 1, sizeof number);
    const std::string_view rest(reinterpret_cast<const char*>(data + 9), size - 9);
    const size_t split = rest.find('\0');
    const std::string_view text =
        split == std::string_view::npos ? std::string_view() : rest.substr(0, split);
    const std::string_view format = split == std::string_view::npos ? rest : rest.substr(split + 1);

    static const FormatLocale dot = FormatLocale::Dot();
    static const FormatLocale comma = FormatLocale::Comma();
    const FormatLocale& locale = (control & 1) ? comma : dot;

    Value value;
    switch ((control >> 1) % 8) {
        case 0:
            value = Value();
            break;
        case 1:
            value = Value::Boolean(number != 0);
            break;
        case 2:
            value = Value::Short(static_cast<int16_t>(data[1] | data[2] << 8));
            break;
        case 3:
            value = Value::Long(static_cast<int32_t>(static_cast<uint32_t>(data[1]) | data[2] << 8 |
                                                     data[3] << 16 | static_cast<uint32_t>(data[4]) << 24));
            break;
        case 4:
            value = Value::Single(static_cast<float>(number));
            break;
        case 5:
            value = Value::Double(number);
            break;
        case 6:
            value = Value::Text(std::string(text));
            break;
        default:
            value = Value::Text(std::to_string(number));
            break;
    }
    (void)FormatValue(value, format, locale);

    // The text forms of numbers carry the number rounded to 15 (double) or 7 (single)
    // significant digits, as printf rounds, and both conversions read them back exactly.
    const auto readsBack = [](const std::string& text, double v, int digits) {
        char rounded[64];
        std::snprintf(rounded, sizeof rounded, "%.*e", digits - 1, v);
        const double expected = std::strtod(rounded, nullptr);
        const auto strict = StrictNumberText(text);
        if (LeadingNumberValue(text) != expected || !strict || *strict != expected) {
            std::fprintf(stderr, "\"%s\" is not %s read back\n", text.c_str(), rounded);
            std::abort();
        }
    };
    if (std::isnormal(number) && std::fabs(number) < 1e308) readsBack(DoubleText(number), number, 15);
    const float single = static_cast<float>(number);
    if (std::isnormal(single) && std::fabs(single) < 3e38f) readsBack(SingleText(single), single, 7);

    // A clock gives dates in its own range; take one from the number's bytes.
    LocalDateTime when;
    when.Year = 100 + (data[1] | data[2] << 8) % 9900;
    when.Month = 1 + data[3] % 12;
    when.Day = 1 + data[4] % 28;
    when.Hour = data[5] % 24;
    when.Minute = data[6] % 60;
    when.Second = data[7] % 60;
    when.Millisecond = data[8] * 1000 / 256;
    (void)FormatDateTime(when, format, locale);
    LocalDateTime back;
    if (DateFromSerial(number, back)) (void)FormatDateTime(back, format, locale);
    return 0;
}
