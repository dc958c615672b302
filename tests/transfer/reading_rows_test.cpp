// The rows of the readings table: what a record of 1, 3 or 40 fields becomes, which texts are
// numbers (with the locale's decimal comma), the run each record belongs to, and the queue
// that holds rows while the database is away.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "transfer/database/held_rows.h"
#include "transfer/database/reading_row.h"

namespace tessaron {
namespace {

const LocalDateTime At{2026, 12, 18, 15, 4, 5, 123, 60};

TEST(ReadingRow, HoldsTheRecordAsJsonTextsAndNumbersForOneThreeAndFortyFields) {
    std::vector<std::string> forty;
    for (int i = 1; i <= 40; ++i) forty.push_back(std::to_string(i) + ".5");
    struct Case {
        const char* name;
        std::vector<std::string> fields;
        char separator;
        std::string json;
        std::vector<std::optional<double>> values;
    };
    const Case cases[] = {
        {"one field", {"   12.50\r"}, '.', R"(["   12.50\r"])", {12.5}},
        {"three fields, a unit and an empty one",
         {"12.50 g", "-3", ""},
         '.',
         R"(["12.50 g","-3",""])",
         {std::nullopt, -3.0, std::nullopt}},
        {"decimal comma of the locale",
         {"12,50", "1.5", "1,2,3"},
         ',',
         R"(["12,50","1.5","1,2,3"])",
         {12.5, 1.5, std::nullopt}},
        {"a comma where the locale has none", {"12,50"}, '.', R"(["12,50"])", {std::nullopt}},
        {"exponents and hex as the program reads them",
         {"1.5E3", "&HFF", "1e999"},
         '.',
         R"(["1.5E3","&HFF","1e999"])",
         {1500.0, 255.0, std::nullopt}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ReadingRow row = BuildReadingRow({"12", At, c.fields}, {"lab-pc", "COM1", c.separator}, "RUN");
        EXPECT_EQ(row.Time, "2026-12-18T15:04:05.123+01:00");
        EXPECT_EQ(row.Station, "lab-pc");
        EXPECT_EQ(row.Topic, "COM1");
        EXPECT_EQ(row.RunStart, "RUN");
        EXPECT_EQ(row.Record, 12);
        EXPECT_EQ(row.Fields, c.json);
        EXPECT_EQ(row.Texts, c.fields);
        EXPECT_EQ(row.Values, c.values);
    }
    const ReadingRow wide = BuildReadingRow({"1", At, forty}, {"h", "COM1", '.'}, "RUN");
    ASSERT_EQ(wide.FieldCount(), 40);
    EXPECT_EQ(wide.Texts[39], "40.5");
    EXPECT_EQ(wide.Values[39], 40.5);
    EXPECT_EQ(wide.Fields.substr(0, 14), R"(["1.5","2.5",")");
}

TEST(ReadingRow, WritesProgramTextAsUtf8AndNulAsItsSymbolInTextColumns) {
    const ReadingRow row = BuildReadingRow({"1",
                                            At,
                                            {std::string("12\xB0"
                                                         "C\0x",
                                                         6)}},
                                           {"h", "T\xE9", '.'}, "RUN");
    EXPECT_EQ(row.Texts[0],
              "12\xC2\xB0"
              "C\xE2\x90\x80x");
    EXPECT_EQ(row.Fields,
              "[\"12\xC2\xB0"
              "C\\u0000x\"]");
    EXPECT_EQ(DatabaseText("T\xE9"), "T\xC3\xA9");
}

TEST(ReadingRow, TakesOnlyWholeRecordNumbers) {
    EXPECT_EQ(RecordNumberValue("1"), 1);
    EXPECT_EQ(RecordNumberValue("9223372036854775807"), INT64_MAX);
    EXPECT_EQ(RecordNumberValue("99999999999999999999"), std::nullopt);
    EXPECT_EQ(RecordNumberValue(""), std::nullopt);
    EXPECT_EQ(RecordNumberValue("+3"), std::nullopt);
    EXPECT_EQ(RecordNumberValue("1e5"), std::nullopt);
}

TEST(RunStarts, ARecordNumberThatDoesNotCountUpStartsANewRunAfterTheOneBefore) {
    const LocalDateTime start{2026, 12, 31, 23, 59, 59, 999, 60};
    RunStarts runs(start);
    const std::string first = runs.For(1, start);
    EXPECT_EQ(first, "2026-12-31T23:59:59.999+01:00");
    EXPECT_EQ(runs.For(2, {2027, 1, 1, 0, 0, 1, 0, 60}), first);
    // The counter was reset within the same millisecond as the start: one millisecond later.
    EXPECT_EQ(runs.For(1, start), "2027-01-01T00:00:00.000+01:00");
    EXPECT_EQ(runs.For(2, start), "2027-01-01T00:00:00.000+01:00");
    // A reload later on: the record's own time.
    EXPECT_EQ(runs.For(1, {2027, 1, 1, 8, 0, 0, 5, 60}), "2027-01-01T08:00:00.005+01:00");
    // A record without a number stays in its run.
    EXPECT_EQ(runs.For(std::nullopt, {2027, 1, 1, 9, 0, 0, 0, 60}), "2027-01-01T08:00:00.005+01:00");
}

TEST(RunStarts, EpochMillisecondsGoBothWaysAcrossOffsetsAndLeapDays) {
    const LocalDateTime cases[] = {{1970, 1, 1, 0, 0, 0, 0, 0},
                                   {2024, 2, 29, 23, 30, 0, 999, -330},
                                   {2026, 3, 29, 2, 0, 0, 1, 120},
                                   {1969, 12, 31, 23, 59, 59, 999, 0}};
    EXPECT_EQ(EpochMilliseconds(cases[0]), 0);
    EXPECT_EQ(EpochMilliseconds(cases[3]), -1);
    EXPECT_EQ(EpochMilliseconds({1970, 1, 1, 1, 0, 0, 0, 60}), 0);
    for (const LocalDateTime& t : cases) {
        const LocalDateTime back = FromEpochMilliseconds(EpochMilliseconds(t), t.UtcOffsetMinutes);
        EXPECT_EQ(
            std::tie(back.Year, back.Month, back.Day, back.Hour, back.Minute, back.Second, back.Millisecond),
            std::tie(t.Year, t.Month, t.Day, t.Hour, t.Minute, t.Second, t.Millisecond));
    }
}

ReadingRow Numbered(int64_t n) {
    ReadingRow row;
    row.Record = n;
    return row;
}

std::vector<int64_t> Numbers(const std::vector<ReadingRow>& rows) {
    std::vector<int64_t> numbers;
    numbers.reserve(rows.size());
    for (const ReadingRow& row : rows) numbers.push_back(*row.Record);
    return numbers;
}

TEST(HeldRows, KeepsOrderDropsTheOldestBeyondTheBoundAndPutsAFailedBatchBackFirst) {
    HeldRows held(4);
    for (int n = 1; n <= 3; ++n) EXPECT_FALSE(held.Add(Numbered(n)));
    std::vector<ReadingRow> batch = held.Take(2);
    EXPECT_EQ(Numbers(batch), (std::vector<int64_t>{1, 2}));
    EXPECT_EQ(held.Held(), 3u);
    EXPECT_EQ(held.Waiting(), 1u);
    // While 1 and 2 are being written, the bound drops the oldest of those that wait.
    EXPECT_FALSE(held.Add(Numbered(4)));
    EXPECT_TRUE(held.Add(Numbered(5)));
    EXPECT_EQ(held.Dropped(), 1u);
    // Not written: back in front, ahead of what came meanwhile.
    held.Returned(std::move(batch));
    EXPECT_EQ(Numbers(held.Take(10)), (std::vector<int64_t>{1, 2, 4, 5}));
    held.Written(4);
    EXPECT_EQ(held.Held(), 0u);

    // Everything is written in order once, whatever was dropped.
    HeldRows small(2);
    for (int n = 1; n <= 5; ++n) small.Add(Numbered(n));
    EXPECT_EQ(small.Dropped(), 3u);
    EXPECT_EQ(Numbers(small.Take(10)), (std::vector<int64_t>{4, 5}));
}

TEST(HeldRows, ABatchReturnedWhenTheBoundHasShrunkLosesItsOldestRows) {
    HeldRows held(3);
    for (int n = 1; n <= 3; ++n) held.Add(Numbered(n));
    std::vector<ReadingRow> batch = held.Take(3);
    held.Add(Numbered(4));  // nothing waits that could go; 4 rows are held for a moment
    EXPECT_EQ(held.Held(), 4u);
    held.Returned(std::move(batch));
    EXPECT_EQ(held.Dropped(), 1u);
    EXPECT_EQ(Numbers(held.Take(10)), (std::vector<int64_t>{2, 3, 4}));
}

// Large records: a row of forty 250-character fields takes some 22 KB while it waits, so a
// bound in records alone would let a long outage take gigabytes. The bytes bound them too.
ReadingRow Wide(int64_t n) {
    return BuildReadingRow({std::to_string(n), At, std::vector<std::string>(40, std::string(250, 'x'))},
                           {"lab-pc", "COM1", '.'}, "R");
}

TEST(HeldRows, AreBoundInBytesTooTheOldestLargeRowsGoFirstAndOneRowAloneAlwaysStays) {
    const size_t wide = Wide(0).Bytes();
    EXPECT_GT(wide, 40u * 250 * 2);  // the texts and the JSON array of them
    EXPECT_LT(wide, 40u * 250 * 3);
    EXPECT_LT(Numbered(0).Bytes(), 1000u);

    HeldRows held(100, 3 * wide);
    for (int n = 1; n <= 3; ++n) EXPECT_FALSE(held.Add(Wide(n)));
    EXPECT_EQ(held.HeldBytes(), 3 * wide);
    EXPECT_TRUE(held.Add(Wide(4)));
    EXPECT_EQ(held.Dropped(), 1u);
    // Rows out for writing count until they are written.
    std::vector<ReadingRow> batch = held.Take(2);
    EXPECT_EQ(Numbers(batch), (std::vector<int64_t>{2, 3}));
    EXPECT_TRUE(held.Add(Wide(5)));
    EXPECT_EQ(held.Dropped(), 2u);
    EXPECT_EQ(held.HeldBytes(), 3 * wide);
    held.Written(batch.size());
    EXPECT_EQ(held.HeldBytes(), wide);
    EXPECT_FALSE(held.Add(Wide(6)));
    EXPECT_EQ(Numbers(held.Take(10)), (std::vector<int64_t>{5, 6}));

    // A row larger than the whole bound is kept while it is the only one.
    HeldRows tiny(100, wide / 2);
    EXPECT_FALSE(tiny.Add(Wide(1)));
    EXPECT_TRUE(tiny.Add(Wide(2)));
    EXPECT_EQ(Numbers(tiny.Take(10)), (std::vector<int64_t>{2}));
}

}  // namespace
}  // namespace tessaron
