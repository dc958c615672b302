// The database outlet's settings, the database URL, the table name as an SQL identifier, the
// statements of the table in both dialects, and what the user is told while the database is
// away.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "fakes/fake_settings_store.h"
#include "transfer/database/database_health.h"
#include "transfer/database/database_settings.h"
#include "transfer/database/reading_schema.h"
#include "transfer/database/sql_identifier.h"

namespace tessaron {
namespace {

TEST(DatabaseUrl, NamesTheFileOrTheServerAndRefusesWhatCannotWork) {
    struct Case {
        std::string url;
        DatabaseKind kind;
        std::string where;  // the file, or the server for messages
        std::string error;  // a part of the message; empty: accepted
    };
    const Case cases[] = {
        {"sqlite:///var/lib/tessaron/readings.db", DatabaseKind::Sqlite, "/var/lib/tessaron/readings.db", ""},
        {"sqlite://readings.db", DatabaseKind::Sqlite, "readings.db", ""},
        {"sqlite://", DatabaseKind::Sqlite, "", "names no file"},
        {"postgresql://tessaron@db.plant:5432/lab", DatabaseKind::Postgres, "tessaron@db.plant:5432/lab", ""},
        {"postgres://db.plant/lab?sslmode=verify-full", DatabaseKind::Postgres, "db.plant/lab", ""},
        {"postgresql:///lab", DatabaseKind::Postgres, "/lab", ""},
        {"postgresql://u@[::1]:5433,db2:5434/lab", DatabaseKind::Postgres, "u@[::1]:5433,db2:5434/lab", ""},
        {"postgresql://u@db:99999/lab", DatabaseKind::Postgres, "", "has a bad port"},
        {"postgresql://u@db:x/lab", DatabaseKind::Postgres, "", "has a bad port"},
        {"postgresql://u@db/my lab", DatabaseKind::Postgres, "", "must not hold blanks"},
        {"mysql://db/lab", DatabaseKind::Sqlite, "", "must start with sqlite:// or postgresql://"},
        {"readings.db", DatabaseKind::Sqlite, "", "must start with sqlite:// or postgresql://"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        std::string error;
        const DatabaseTarget target = ParseDatabaseUrl(c.url, error);
        if (!c.error.empty()) {
            EXPECT_NE(error.find(c.error), std::string::npos) << error;
            continue;
        }
        EXPECT_EQ(error, "");
        EXPECT_EQ(target.Kind, c.kind);
        EXPECT_EQ(target.Where, c.where);
        if (c.kind == DatabaseKind::Sqlite) EXPECT_EQ(target.SqlitePath, c.where);
        if (c.kind == DatabaseKind::Postgres) EXPECT_EQ(target.PostgresUrl, c.url);
    }
}

TEST(DatabaseUrl, APasswordInTheUrlIsRefusedWithoutEverRepeatingIt) {
    for (const std::string url :
         {"postgresql://scale:s3cret@db/lab", "postgresql://db/lab?sslmode=require&password=s3cret",
          "postgres://db/lab?PASSWORD=s3cret"}) {
        std::string error;
        ParseDatabaseUrl(url, error);
        EXPECT_EQ(error,
                  "the database URL must not hold a password: put it in a password file or in ~/.pgpass")
            << url;
    }
    std::string error;
    ParseDatabaseUrl("postgresql://db/lab?passfile=/etc/tessaron/pgpass", error);
    EXPECT_EQ(error, "");
}

TEST(DatabaseSettings, DefaultsRoundTripAndABadQueueLimitFallsBack) {
    FakeSettingsStore store;
    const DatabaseSettings defaults = LoadDatabaseSettings(store);
    EXPECT_EQ(defaults.Url, "");
    EXPECT_EQ(defaults.Table, "readings");
    EXPECT_EQ(defaults.PasswordFile, "");
    EXPECT_EQ(defaults.QueueLimit, 100000);

    DatabaseSettings s;
    s.Url = "postgresql://u@db/lab";
    s.Table = "plant.weighings";
    s.PasswordFile = "/etc/tessaron/db-password";
    s.QueueLimit = 500;
    SaveDatabaseSettings(store, s);
    EXPECT_EQ(store.Values.at({"Tessaron", "Database", "Url"}), "postgresql://u@db/lab");
    const DatabaseSettings back = LoadDatabaseSettings(store);
    EXPECT_EQ(back.Url, s.Url);
    EXPECT_EQ(back.Table, s.Table);
    EXPECT_EQ(back.PasswordFile, s.PasswordFile);
    EXPECT_EQ(back.QueueLimit, 500);

    for (const char* bad : {"0", "-3", "lots", "99999999999"}) {
        store.Values[{"Tessaron", "Database", "QueueLimit"}] = bad;
        EXPECT_EQ(LoadDatabaseSettings(store).QueueLimit, 100000) << bad;
    }
}

TEST(TableName, OnlyPlainLowerCaseNamesAreTakenAndEveryNameIsWrittenQuoted) {
    struct Case {
        std::string text;
        std::string quoted;  // empty: refused
    };
    const Case cases[] = {
        {"readings", "\"readings\""},
        {"_scale_2", "\"_scale_2\""},
        {"plant.readings", "\"plant\".\"readings\""},
        {"Readings", ""},
        {"2readings", ""},
        {"readings; DROP TABLE x", ""},
        {"read\"ings", ""},
        {"a.b.c", ""},
        {".readings", ""},
        {"", ""},
        {std::string(64, 'a'), ""},
    };
    for (const Case& c : cases) {
        std::string error;
        const TableName table = ParseTableName(c.text, error);
        if (c.quoted.empty()) {
            EXPECT_NE(error.find("must be a lower-case letter or _"), std::string::npos) << c.text;
        } else {
            EXPECT_EQ(error, "") << c.text;
            EXPECT_EQ(QuotedTableName(table), c.quoted);
            EXPECT_EQ(PlainTableName(table), c.text);
        }
    }
    EXPECT_EQ(QuoteIdentifier("we\"ird"), "\"we\"\"ird\"");
}

TEST(ReadingSchema, CreatesTheTableWithItsKeyAndAddsOnlyTheColumnsALongerRecordNeeds) {
    const TableName table{"", "readings"};
    EXPECT_EQ(CreateTableSql(SqlDialect::Postgres, table, 1),
              "CREATE TABLE IF NOT EXISTS \"readings\" (id bigint GENERATED ALWAYS AS IDENTITY PRIMARY KEY, "
              "time timestamptz NOT NULL, station text NOT NULL, topic text NOT NULL, run_start timestamptz "
              "NOT NULL, record bigint, fields json NOT NULL, field_1 text, value_1 double precision, "
              "UNIQUE (station, topic, run_start, record))");
    EXPECT_NE(CreateTableSql(SqlDialect::Sqlite, table, 2).find("field_2 TEXT, value_2 REAL, UNIQUE"),
              std::string::npos);

    const std::set<std::string> existing = {"id", "time", "field_1", "value_1", "field_2"};
    EXPECT_EQ(FieldColumnCount(existing), 1);
    EXPECT_EQ(AddColumnsSql(SqlDialect::Sqlite, table, existing, 3),
              (std::vector<std::string>{"ALTER TABLE \"readings\" ADD COLUMN value_2 REAL",
                                        "ALTER TABLE \"readings\" ADD COLUMN field_3 TEXT",
                                        "ALTER TABLE \"readings\" ADD COLUMN value_3 REAL"}));
    EXPECT_EQ(AddColumnsSql(SqlDialect::Postgres, table, existing, 1), std::vector<std::string>{});
    EXPECT_EQ(AddColumnsSql(SqlDialect::Postgres, {"plant", "readings"}, existing, 2),
              std::vector<std::string>{
                  "ALTER TABLE \"plant\".\"readings\" ADD COLUMN IF NOT EXISTS value_2 double precision"});
}

TEST(ReadingSchema, InsertsEveryValueAsABoundParameterAndSkipsRowsThatAreThere) {
    const TableName table{"", "readings"};
    EXPECT_EQ(
        InsertSql(SqlDialect::Sqlite, table, 1, 1),
        "INSERT INTO \"readings\" (time, station, topic, run_start, record, fields, field_1, value_1) "
        "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8) ON CONFLICT (station, topic, run_start, record) DO NOTHING");
    EXPECT_EQ(InsertSql(SqlDialect::Postgres, table, 0, 2),
              "INSERT INTO \"readings\" (time, station, topic, run_start, record, fields) VALUES "
              "($1::timestamptz, $2::text, $3::text, $4::timestamptz, $5::bigint, $6::json), "
              "($7::timestamptz, $8::text, $9::text, $10::timestamptz, $11::bigint, $12::json) "
              "ON CONFLICT (station, topic, run_start, record) DO NOTHING");

    ReadingRow row;
    row.Time = "T";
    row.Station = "S";
    row.Topic = "'; DROP TABLE readings; --";
    row.RunStart = "R";
    row.Fields = "[\"a\",\"2\"]";
    row.Texts = {"a", "2"};
    row.Values = {std::nullopt, 2.0};
    std::vector<SqlValue> params;
    AppendInsertParams(row, params);
    EXPECT_EQ(params, (std::vector<SqlValue>{"T", "S", "'; DROP TABLE readings; --", "R", std::monostate{},
                                             "[\"a\",\"2\"]", "a", std::monostate{}, "2", 2.0}));

    EXPECT_EQ(RowsPerInsert(SqlDialect::Sqlite, 40), 1);
    EXPECT_EQ(RowsPerInsert(SqlDialect::Postgres, 1), 250);
    EXPECT_EQ(RowsPerInsert(SqlDialect::Postgres, 40), 250);
    EXPECT_LE(RowsPerInsert(SqlDialect::Postgres, 40) * (6 + 80), 65535);
}

TEST(DatabaseHealth, TellsAwayOnceBackOnceAndTheDroppedRecordsWhenItIsBack) {
    DatabaseHealth health("db/lab", {10, 10, 30});
    EXPECT_STREQ(health.State(), "connecting");
    EXPECT_EQ(
        health.Failed("Connection refused"),
        std::vector<std::string>{
            "Database: cannot write to db/lab: Connection refused; the records are held and written when "
            "it is back"});
    EXPECT_STREQ(health.State(), "away");
    EXPECT_EQ(health.RetryDelayMs(), 10);
    EXPECT_TRUE(health.Failed("the database system is starting up").empty());
    EXPECT_EQ(health.RetryDelayMs(), 20);
    health.Failed("x");
    health.Failed("x");
    EXPECT_EQ(health.RetryDelayMs(), 30);
    EXPECT_EQ(health.Dropping(100).size(), 1u);
    EXPECT_TRUE(health.Dropping(100).empty());
    EXPECT_EQ(health.Written(7, false),
              (std::vector<std::string>{"Database: writing to db/lab again",
                                        "Database: 7 records were dropped before db/lab could take them"}));
    EXPECT_STREQ(health.State(), "connected");
    EXPECT_EQ(health.RetryDelayMs(), 0);
    EXPECT_TRUE(health.Written(7, true).empty());
    // A database too slow for the records: the count is told once it has caught up.
    EXPECT_EQ(health.Dropping(100).size(), 1u);
    EXPECT_TRUE(health.Written(9, false).empty());
    EXPECT_EQ(health.Written(9, true),
              std::vector<std::string>{"Database: 2 records were dropped before db/lab could take them"});
}

}  // namespace
}  // namespace tessaron
