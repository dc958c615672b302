// Bytes per second from received bytes to delivered records: framing, field processing and
// delivery to the log (kept in memory), one core.
#include <cstring>
#include <string>

#include <benchmark/benchmark.h>

#include "config/configuration.h"
#include "engine/engine.h"
#include "transfer/deliver.h"
#include "transfer/disk_log.h"

namespace tessaron {
namespace {

class BufferInput : public InputSource {
public:
    std::string Data;
    size_t Position = 0;
    std::string_view PeekInput() override { return std::string_view(Data).substr(Position); }
    void ConsumeInput(size_t count) override { Position += count; }
};

class DiscardOutput : public OutputQueue {
public:
    bool QueueOutput(std::string_view) override { return true; }
};

class CountingView : public RecordView {
public:
    std::string Number;
    size_t Chars = 0;
    int64_t Records = 0;
    void SetFieldText(int, const std::string& text) override { Chars += text.size(); }
    std::string RecordNumberText() override { return Number; }
    void SetRecordNumberText(const std::string& text) override {
        Number = text;
        ++Records;
    }
};

class FixedClock : public Clock {
public:
    uint32_t TickCount() override { return 0; }
    LocalDateTime Now() override { return {2026, 12, 18, 12, 0, 0}; }
};

constexpr size_t ChunkBytes = 1 << 20;

void Run(benchmark::State& state, Configuration& config, const std::string& record) {
    config.TransferMode = 2;
    FieldTable fields;
    BufferInput input;
    DiscardOutput output;
    CountingView view;
    MemoryLogSink log;
    FixedClock clock;
    Dispatcher dispatcher(config, fields, {&view, nullptr, nullptr, nullptr, &log, &clock, nullptr, nullptr});
    RecordEngine engine(config, fields);
    engine.SetPorts({&input, &output, nullptr, &dispatcher, &clock});
    engine.Activate('.');
    dispatcher.Activate();

    while (input.Data.size() < ChunkBytes) input.Data += record;
    for (auto _ : state) {
        input.Position = 0;
        log.Data.clear();
        engine.PollInput();
        while (engine.InputPending()) engine.ReadMoreInput();
        dispatcher.FlushLog();  // the tick's one write
        benchmark::DoNotOptimize(log.Data.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(input.Data.size()));
    state.counters["records"] =
        benchmark::Counter(static_cast<double>(view.Records), benchmark::Counter::kIsRate);
}

void SingleField(benchmark::State& state) {
    Configuration config;
    config.FieldPostamble[1] = "\r\n";
    Run(state, config, "   12.50 g\r\n");
}

void TenDelimitedFields(benchmark::State& state) {
    Configuration config;
    config.RecordStructure = 1;
    config.NumFields = 10;
    for (size_t i = 1; i <= 10; ++i) {
        config.FieldFilter[i] = "N";
        config.FieldPostamble[i] = i == 10 ? "\r\n" : ";";
        if (i % 2 == 0) config.FieldFormat[i] = "Fixed";
    }
    config.FieldExpression[2] = "field(1)*2+field(3)";
    config.FieldExpression[5] = "field(4)-field(1)/4";
    Run(state, config, "12.5,3.25,7,100.5,-2,0.5,8.75,9,10.25,11\r\n");
}

void FixedLengthByteCount(benchmark::State& state) {
    Configuration config;
    config.RecordStructure = 2;
    config.EndOfRecordEvent = 2;
    config.NumFields = 8;
    const int16_t lengths[] = {4, 4, 6, 6, 8, 8, 10, 10};
    int16_t total = 0;
    for (size_t i = 1; i <= 8; ++i) {
        config.FieldLength[i] = lengths[i - 1];
        config.FieldPostamble[i] = "\t";
        total = static_cast<int16_t>(total + lengths[i - 1]);
    }
    config.RecordLength = total;
    Run(state, config, "AB12CD34EF5678GH9012IJ345678KL901234MN56789012OP34567890");
}

// The framing alone: one endless record whose field ignores its input.
void FramingOnly(benchmark::State& state) {
    Configuration config;
    config.FieldFilter[1] = "I";
    Run(state, config, "   12.50 g  ");
}

// The floor a record engine is held against: find each record's end with memchr and append
// the record to the output, nothing else (the heavy benchmark's input).
void MemchrAppendFloor(benchmark::State& state) {
    std::string input;
    const std::string record = "12.5,3.25,7,100.5,-2,0.5,8.75,9,10.25,11\r\n";
    while (input.size() < ChunkBytes) input += record;
    std::string out;
    int64_t records = 0;
    for (auto _ : state) {
        out.clear();
        const char* p = input.data();
        const char* end = p + input.size();
        while (p < end) {
            const auto* cr = static_cast<const char*>(std::memchr(p, '\r', static_cast<size_t>(end - p)));
            const char* stop = cr ? cr + 1 : end;
            out.append(p, static_cast<size_t>(stop - p));
            p = stop;
            ++records;
        }
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(input.size()));
    state.counters["records"] = benchmark::Counter(static_cast<double>(records), benchmark::Counter::kIsRate);
}

BENCHMARK(SingleField)->Unit(benchmark::kMillisecond);
BENCHMARK(TenDelimitedFields)->Unit(benchmark::kMillisecond);
BENCHMARK(FixedLengthByteCount)->Unit(benchmark::kMillisecond);
BENCHMARK(FramingOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(MemchrAppendFloor)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tessaron
