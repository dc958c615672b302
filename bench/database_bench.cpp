// What the readings outlet costs the tick's thread per record (the row built and handed to
// the writer's thread at the end of the tick), with a database that takes every statement at
// once, and the row building alone for records of 1 and 10 fields.
#include <atomic>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "transfer/database/database_outlet.h"

namespace tessaron {
namespace {

class TakingDatabase : public ReadingDatabase {
public:
    SqlDialect Dialect() const override { return SqlDialect::Sqlite; }
    bool Open(std::string&) override { return open_ = true; }
    void Close() override { open_ = false; }
    bool IsOpen() const override { return open_; }
    bool Execute(const std::string&, const std::vector<SqlValue>&, std::string&) override { return true; }
    std::optional<std::vector<std::string>> QueryColumn(const std::string&, const std::vector<SqlValue>&,
                                                        std::string&) override {
        return std::vector<std::string>{"id"};
    }

private:
    std::atomic<bool> open_{false};
};

DeliveredRecord Record(int fields) {
    return {"1234", {2026, 12, 18, 15, 4, 5, 123, 60}, std::vector<std::string>(fields, "   12.50")};
}

void BM_BuildReadingRow(benchmark::State& state) {
    const DeliveredRecord record = Record(static_cast<int>(state.range(0)));
    const RowSource source{"lab-pc", "COM1", '.'};
    for (auto _ : state)
        benchmark::DoNotOptimize(BuildReadingRow(record, source, "2026-12-18T15:00:00.000+01:00"));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_BuildReadingRow)->Arg(1)->Arg(10);

// A tick of 1,000 records, as the tick's thread sees it.
void BM_OutletTickOfThousandRecords(benchmark::State& state) {
    DatabaseOutletSetup setup;
    setup.Table = {"", "readings"};
    setup.Source = {"lab-pc", "COM1", '.'};
    setup.QueueLimit = 10000000;
    DatabaseOutlet outlet(std::make_unique<TakingDatabase>(), setup, {});
    DeliveredRecord record = Record(static_cast<int>(state.range(0)));
    int64_t number = 0;
    for (auto _ : state) {
        for (int i = 0; i < 1000; ++i) {
            record.Number = std::to_string(++number);
            outlet.RecordDelivered(record);
        }
        outlet.EndOfBatch();
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_OutletTickOfThousandRecords)->Arg(1)->Arg(10);

}  // namespace
}  // namespace tessaron
