// The readings outlet and its writer on a real SQLite file: the table and the columns a
// growing definition needs, one transaction per tick, rows held in order while the database
// is away and written once when it is back, the bound of the held rows, and what the user
// is told. The database's failures come from a thin wrapper around the real one.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/database/sqlite_database.h"
#include "transfer/database/database_outlet.h"
#include "transfer/database/reading_writer.h"

namespace tessaron {
namespace {

// The real database, with failures on demand.
class FlakyDatabase : public ReadingDatabase {
public:
    explicit FlakyDatabase(ReadingDatabase& real) : real_(real) {}
    std::atomic<bool> Away{false};     // Open fails, as with a server that is down
    std::atomic<int> LyingCommits{0};  // commits that are done but reported as failed
    std::atomic<int> Commits{0};

    SqlDialect Dialect() const override { return real_.Dialect(); }
    bool Open(std::string& error) override {
        if (Away) {
            error = "Connection refused";
            return false;
        }
        return real_.Open(error);
    }
    void Close() override { real_.Close(); }
    bool IsOpen() const override { return real_.IsOpen(); }
    bool Execute(const std::string& sql, const std::vector<SqlValue>& params, std::string& error) override {
        const bool ok = real_.Execute(sql, params, error);
        if (ok && sql == "COMMIT") {
            ++Commits;
            if (LyingCommits > 0) {
                --LyingCommits;
                error = "server closed the connection unexpectedly";
                return false;
            }
        }
        return ok;
    }
    std::optional<std::vector<std::string>> QueryColumn(const std::string& sql,
                                                        const std::vector<SqlValue>& params,
                                                        std::string& error) override {
        return real_.QueryColumn(sql, params, error);
    }

private:
    ReadingDatabase& real_;
};

// What the outlet posts to the main thread waits here until the test runs it.
class MainThread {
public:
    void Post(std::function<void()> work) {
        std::lock_guard lock(mutex_);
        work_.push_back(std::move(work));
    }
    void Run() {
        std::vector<std::function<void()>> work;
        {
            std::lock_guard lock(mutex_);
            work.swap(work_);
        }
        for (auto& w : work) w();
    }

private:
    std::mutex mutex_;
    std::vector<std::function<void()>> work_;
};

const LocalDateTime At{2026, 12, 18, 15, 4, 5, 0, 60};

struct OutletRig {
    QTemporaryDir folder;
    SqliteDatabase real{folder.filePath("readings.db").toStdString()};
    SqliteDatabase reader{folder.filePath("readings.db").toStdString()};
    MainThread main;
    std::vector<std::string> lines;
    std::vector<std::string> states;
    std::vector<std::string> atEnd;
    FlakyDatabase* flaky = nullptr;
    std::unique_ptr<DatabaseOutlet> outlet;
    int delivered = 0;

    explicit OutletRig(size_t limit = 100000, bool away = false, size_t bytes = DefaultHeldRowBytes) {
        auto database = std::make_unique<FlakyDatabase>(real);
        flaky = database.get();
        flaky->Away = away;
        DatabaseOutletSetup setup;
        setup.Table = {"", "readings"};
        setup.Where = "readings.db";
        setup.QueueLimit = limit;
        setup.QueueBytesLimit = bytes;
        setup.Source = {"lab-pc", "COM1", '.'};
        setup.RunStart = At;
        setup.Retry = {1, 1, 5};
        DatabaseOutletPorts ports;
        ports.PostToMainThread = [this](std::function<void()> work) { main.Post(std::move(work)); };
        ports.Report = [this](const std::string& line) { lines.push_back(line); };
        ports.StateChanged = [this](const std::string& state) { states.push_back(state); };
        ports.ReportAtEnd = [this](const std::string& line) { atEnd.push_back(line); };
        outlet = std::make_unique<DatabaseOutlet>(std::move(database), setup, ports);
    }

    // One tick's records: "1.5", "2.5", ... numbered on from the last.
    void Tick(int records, int fields = 1) {
        for (int i = 0; i < records; ++i) {
            ++delivered;
            outlet->RecordDelivered({std::to_string(delivered), At,
                                     std::vector<std::string>(fields, std::to_string(delivered) + ".5")});
        }
        outlet->EndOfBatch();
    }

    bool WaitUntil(const std::function<bool()>& condition) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (std::chrono::steady_clock::now() < until) {
            main.Run();
            if (condition()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        main.Run();
        return condition();
    }
    bool WrittenAll() {
        return WaitUntil([&] { return outlet->HeldRecords() == 0 && outlet->State() == "connected"; });
    }

    std::vector<std::string> Column(const std::string& sql) {
        std::string error;
        EXPECT_TRUE(reader.Open(error)) << error;
        auto column = reader.QueryColumn(sql, {}, error);
        EXPECT_TRUE(column) << error;
        return column ? *column : std::vector<std::string>{};
    }
    std::vector<std::string> Records() { return Column("SELECT record FROM readings ORDER BY id"); }
    std::vector<std::string> Expected(int from, int to) {
        std::vector<std::string> numbers;
        for (int n = from; n <= to; ++n) numbers.push_back(std::to_string(n));
        return numbers;
    }
};

TEST(ReadingWriter, CreatesTheTableAndAddsTheColumnsOfALongerRecordKeepingTheOldOnes) {
    QTemporaryDir folder;
    SqliteDatabase db(folder.filePath("r.db").toStdString());
    ReadingWriter writer(db, {"", "readings"});
    const RowSource source{"lab-pc", "COM1", ','};
    std::string error;
    ASSERT_TRUE(writer.Write({BuildReadingRow({"1", At, {"12,5"}}, source, "R")}, error)) << error;
    ASSERT_TRUE(writer.Write({BuildReadingRow({"2", At, {"1", "x", "3"}}, source, "R"),
                              BuildReadingRow({"3", At, {"4"}}, source, "R")},
                             error))
        << error;
    auto columns = db.QueryColumn("SELECT name FROM pragma_table_info('readings')", {}, error);
    ASSERT_TRUE(columns);
    EXPECT_EQ(*columns,
              (std::vector<std::string>{"id", "time", "station", "topic", "run_start", "record", "fields",
                                        "field_1", "value_1", "field_2", "value_2", "field_3", "value_3"}));
    auto values = db.QueryColumn(
        "SELECT printf('%s|%s|%s|%s|%s', record, fields, field_1, value_1, ifnull(value_2, 'NULL')) FROM "
        "readings "
        "ORDER BY id",
        {}, error);
    ASSERT_TRUE(values);
    EXPECT_EQ(*values,
              (std::vector<std::string>{"1|[\"12,5\"]|12,5|12.5|NULL", "2|[\"1\",\"x\",\"3\"]|1|1.0|NULL",
                                        "3|[\"4\"]|4|4.0|NULL"}));
    // A shorter record in a new writer (the next run) finds the columns and drops none.
    db.Close();
    ReadingWriter next(db, {"", "readings"});
    ASSERT_TRUE(next.Write({BuildReadingRow({"1", At, {"7"}}, source, "S")}, error)) << error;
    EXPECT_EQ(db.QueryColumn("SELECT name FROM pragma_table_info('readings')", {}, error)->size(), 13u);
}

// A table someone made beforehand: only a row of the same key (the same record of the same
// run, written again after a failure) is skipped. Another key of theirs that a row breaks, or a
// table without ours, refuses the write in words instead of leaving rows out unsaid.
TEST(ReadingWriter, ATableMadeBeforehandSkipsOnlyRowsOfItsKeyAndOtherwiseSaysWhatStandsInTheWay) {
    const std::string columns =
        "id INTEGER PRIMARY KEY, time TEXT NOT NULL, station TEXT NOT NULL, topic TEXT NOT NULL, run_start "
        "TEXT NOT NULL, record INTEGER%s, fields TEXT NOT NULL, field_1 TEXT, value_1 REAL%s";
    auto table = [&](const char* onRecord, const char* key) {
        std::string sql = "CREATE TABLE readings (" + columns + ")";
        sql.replace(sql.find("%s"), 2, onRecord);
        sql.replace(sql.find("%s"), 2, key);
        return sql;
    };
    const std::string ourKey = ", UNIQUE (station, topic, run_start, record)";
    struct Case {
        const char* name;
        std::string create;
        bool firstRun, secondRun;  // written: record 1 of run R (twice), record 1 of run S
        std::string error;
        std::vector<std::string> rows;
    } cases[] = {
        {"as the program makes it",
         CreateTableSql(SqlDialect::Sqlite, {"", "readings"}, 1),
         true,
         true,
         "",
         {"R|1", "S|1"}},
        {"with the key, and the record unique as well",
         table(" UNIQUE", ourKey.c_str()),
         true,
         false,
         "UNIQUE constraint failed: readings.record",
         {"R|1"}},
        {"without the key", table("", ""), false, false, "ON CONFLICT clause does not match", {}},
    };
    const RowSource source{"lab-pc", "COM1", '.'};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir folder;
        const std::string file = folder.filePath("r.db").toStdString();
        SqliteDatabase db(file);
        std::string error;
        ASSERT_TRUE(db.Open(error) && db.Execute(c.create, {}, error)) << error;
        ReadingWriter writer(db, {"", "readings"});
        const ReadingRow first = BuildReadingRow({"1", At, {"1.5"}}, source, "R");
        EXPECT_EQ(writer.Write({first}, error), c.firstRun) << error;
        EXPECT_EQ(writer.Write({first}, error), c.firstRun) << error;
        EXPECT_EQ(writer.Write({BuildReadingRow({"1", At, {"2.5"}}, source, "S")}, error), c.secondRun)
            << error;
        if (!c.error.empty()) {
            EXPECT_NE(error.find(c.error), std::string::npos) << error;
        }
        SqliteDatabase reader(file);
        ASSERT_TRUE(reader.Open(error)) << error;
        EXPECT_EQ(
            reader.QueryColumn("SELECT run_start || '|' || record FROM readings ORDER BY id", {}, error),
            c.rows);
    }
}

TEST(DatabaseOutlet, WritesEachTicksRecordsInOneTransactionInOrder) {
    OutletRig rig;
    ASSERT_TRUE(rig.WaitUntil([&] { return rig.outlet->State() == "connected"; }));
    rig.Tick(1000);
    ASSERT_TRUE(rig.WrittenAll());
    EXPECT_EQ(rig.flaky->Commits, 1);
    rig.Tick(3);
    ASSERT_TRUE(rig.WrittenAll());
    EXPECT_EQ(rig.flaky->Commits, 2);
    EXPECT_EQ(rig.Records(), rig.Expected(1, 1003));
    EXPECT_EQ(rig.Column("SELECT DISTINCT station || ' ' || topic || ' ' || run_start FROM readings"),
              std::vector<std::string>{"lab-pc COM1 2026-12-18T15:04:05.000+01:00"});
    EXPECT_EQ(rig.states, (std::vector<std::string>{"connecting", "connected"}));
    EXPECT_TRUE(rig.lines.empty());
}

TEST(DatabaseOutlet, HoldsTheRecordsWhileTheDatabaseIsAwayAndWritesEachOnceWhenItIsBack) {
    OutletRig rig(100000, true);
    ASSERT_TRUE(rig.WaitUntil([&] { return rig.outlet->State() == "away"; }));
    for (int tick = 0; tick < 5; ++tick) rig.Tick(20);
    ASSERT_TRUE(rig.WaitUntil([&] { return rig.outlet->HeldRecords() == 100; }));
    // Back, and the first commit is done but its answer is lost: written again, nothing twice.
    rig.flaky->LyingCommits = 1;
    rig.flaky->Away = false;
    ASSERT_TRUE(rig.WrittenAll());
    rig.Tick(5);
    ASSERT_TRUE(rig.WrittenAll());
    EXPECT_EQ(rig.Records(), rig.Expected(1, 105));
    EXPECT_EQ(rig.lines,
              (std::vector<std::string>{
                  "Database: cannot write to readings.db: Connection refused; the records are held and "
                  "written when it is back",
                  "Database: writing to readings.db again"}));
    EXPECT_EQ(rig.states, (std::vector<std::string>{"connecting", "away", "connected"}));
}

TEST(DatabaseOutlet, BeyondItsBoundDropsTheOldestRecordsAndSaysSoOnceAndWhenBack) {
    OutletRig rig(5, true);
    ASSERT_TRUE(rig.WaitUntil([&] { return rig.outlet->State() == "away"; }));
    rig.Tick(3);
    rig.Tick(5);
    EXPECT_EQ(rig.outlet->DroppedRecords(), 3u);
    rig.flaky->Away = false;
    ASSERT_TRUE(rig.WrittenAll());
    EXPECT_EQ(rig.Records(), rig.Expected(4, 8));
    ASSERT_EQ(rig.lines.size(), 4u);
    EXPECT_EQ(rig.lines[1], "Database: 5 records are waiting for readings.db; the oldest are being dropped");
    EXPECT_EQ(rig.lines[2], "Database: writing to readings.db again");
    EXPECT_EQ(rig.lines[3], "Database: 3 records were dropped before readings.db could take them");
}

TEST(DatabaseOutlet, ALongOutageOfLargeRecordsHoldsNoMoreThanItsBytesAndSaysHowManyWait) {
    const size_t row = BuildReadingRow({"1", At, std::vector<std::string>(40, "1.5")},
                                       {"lab-pc", "COM1", '.'}, "2026-12-18T15:04:05.000+01:00")
                           .Bytes();
    OutletRig rig(100000, true, 4 * row);
    ASSERT_TRUE(rig.WaitUntil([&] { return rig.outlet->State() == "away"; }));
    rig.Tick(6, 40);
    EXPECT_EQ(rig.outlet->HeldRecords(), 4u);
    EXPECT_EQ(rig.outlet->DroppedRecords(), 2u);
    rig.flaky->Away = false;
    ASSERT_TRUE(rig.WrittenAll());
    EXPECT_EQ(rig.Records(), rig.Expected(3, 6));
    ASSERT_EQ(rig.lines.size(), 4u);
    EXPECT_EQ(rig.lines[1], "Database: 4 records are waiting for readings.db; the oldest are being dropped");
    EXPECT_EQ(rig.lines[3], "Database: 2 records were dropped before readings.db could take them");
}

TEST(DatabaseOutlet, GoingWhileTheDatabaseIsAwaySaysHowManyRecordsWereNotWritten) {
    OutletRig rig(100000, true);
    ASSERT_TRUE(rig.WaitUntil([&] { return rig.outlet->State() == "away"; }));
    rig.Tick(7);
    rig.outlet.reset();
    EXPECT_EQ(rig.atEnd, std::vector<std::string>{"Database: 7 records could not be written to readings.db"});

    // With the database there, what is held when the run ends is written first.
    OutletRig healthy;
    healthy.Tick(50);
    healthy.outlet->RecordDelivered({"51", At, {"x"}});  // the tick never ended
    healthy.outlet.reset();
    EXPECT_TRUE(healthy.atEnd.empty());
    EXPECT_EQ(healthy.Records(), healthy.Expected(1, 51));
}

}  // namespace
}  // namespace tessaron
