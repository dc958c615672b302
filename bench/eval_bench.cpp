// Cost of one math expression and one format expression per field, as run for every record.
#include <benchmark/benchmark.h>

#include "engine/expression.h"
#include "engine/format.h"

namespace {

using namespace tessaron;

void EvalTypical(benchmark::State& state) {
    FieldTable fields;
    fields[1] = Value::Text("12.5");
    fields[3] = Value::Text("7");
    Value result;
    for (auto _ : state) {
        EvalExpression("field(1)*2+field(3)", fields, result);
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(EvalTypical);

void EvalIntoSlot(benchmark::State& state) {
    FieldTable fields;
    fields[1] = Value::Text("12.5");
    fields[3] = Value::Text("7");
    for (auto _ : state) {
        fields[2] = Value::Text("raw");
        EvalExpression("(field(1) - 32) * 5 / 9 + sqr(abs(field(3)))", fields, 2);
        benchmark::DoNotOptimize(fields[2]);
    }
}
BENCHMARK(EvalIntoSlot);

void FormatFixed(benchmark::State& state) {
    const FormatLocale locale = FormatLocale::Dot();
    const Value v = Value::Text("1234.5678");
    for (auto _ : state) benchmark::DoNotOptimize(FormatValue(v, "#,##0.00", locale));
}
BENCHMARK(FormatFixed);

void FormatDateTimeDisplay(benchmark::State& state) {
    const FormatLocale locale = FormatLocale::Dot();
    const LocalDateTime when{2026, 12, 18, 15, 17, 32, 0};
    for (auto _ : state) benchmark::DoNotOptimize(FormatDateTime(when, "", locale));
}
BENCHMARK(FormatDateTimeDisplay);

}  // namespace
