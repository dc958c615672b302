// Long format and expression texts from outside ({SENDDATE( arguments, FieldFormat members up
// to the configuration's 32,767 characters, math expressions): the cost must grow with the
// length, not with its square.
#include <string>

#include <benchmark/benchmark.h>

#include "engine/expression.h"
#include "engine/format.h"

namespace {

using namespace tessaron;

const LocalDateTime When{2026, 12, 18, 15, 17, 32, 0};

// A {SENDDATE( argument: one letter repeated.
void DateFormatRun(benchmark::State& state, char letter) {
    const FormatLocale locale = FormatLocale::Dot();
    const std::string format(static_cast<size_t>(state.range(0)), letter);
    for (auto _ : state) benchmark::DoNotOptimize(FormatDateTime(When, format, locale));
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK_CAPTURE(DateFormatRun, y, 'y')->Arg(128 << 10)->Arg(400 << 10)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DateFormatRun, m, 'm')->Arg(400 << 10)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DateFormatRun, d, 'd')->Arg(400 << 10)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DateFormatRun, t, 't')->Arg(400 << 10)->Unit(benchmark::kMillisecond);

constexpr int LongestFieldFormat = 32767;

// A field's FieldFormat of the largest length, applied to one field value per record.
void FieldFormat(benchmark::State& state, const std::string& format, const char* value) {
    const FormatLocale locale = FormatLocale::Dot();
    const Value v = Value::Text(value);
    for (auto _ : state) benchmark::DoNotOptimize(FormatValue(v, format, locale));
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(format.size()));
}
std::string Repeat(const std::string& piece) {
    std::string s;
    while (s.size() + piece.size() <= LongestFieldFormat) s += piece;
    return s;
}
BENCHMARK_CAPTURE(FieldFormat, date_y, Repeat("y"), "45000.75")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FieldFormat, date_mixed, Repeat("dddd mmmm yyyy hh:nn:ss AM/PM "), "45000.75")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FieldFormat, number_zeros, Repeat("0"), "1234.5678")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FieldFormat, number_grouped, Repeat("#,##0.00;"), "-1234.5678")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FieldFormat, number_percent, Repeat("%"), "0.5")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FieldFormat, number_commas, Repeat("0,"), "1234.5678")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FieldFormat, text_placeholders, Repeat("@"), "abc")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FieldFormat, quoted, Repeat("\"a\""), "abc")->Unit(benchmark::kMillisecond);

// A field's math expression of the largest length.
void LongExpression(benchmark::State& state, const std::string& expression) {
    FieldTable fields;
    fields[1] = Value::Text("12.5");
    Value result;
    for (auto _ : state) {
        EvalExpression(expression, fields, result);
        benchmark::DoNotOptimize(result);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(expression.size()));
}
BENCHMARK_CAPTURE(LongExpression, sum, Repeat("field(1)+") + "1")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LongExpression, one_number, Repeat("9"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LongExpression, one_name, Repeat("a"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LongExpression, blanks, Repeat(" ") + "1")->Unit(benchmark::kMillisecond);

}  // namespace
