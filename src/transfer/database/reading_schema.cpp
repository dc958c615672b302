#include "transfer/database/reading_schema.h"

#include <algorithm>

namespace tessaron {

namespace {

constexpr int BaseInsertColumns = 6;  // time, station, topic, run_start, record, fields
// The row's key. An insert skips only a row of the same key, never one that breaks another
// key of a table made beforehand, and needs the key on the table.
constexpr const char* KeyColumns = "(station, topic, run_start, record)";
constexpr int PostgresMaxParams = 30000;
constexpr int PostgresMaxRows = 250;

std::string Placeholder(SqlDialect dialect, int n, const char* cast) {
    if (dialect == SqlDialect::Sqlite) return "?" + std::to_string(n);
    return "$" + std::to_string(n) + "::" + cast;
}

}  // namespace

std::string FieldColumn(int n) { return "field_" + std::to_string(n); }
std::string ValueColumn(int n) { return "value_" + std::to_string(n); }

std::string BeginSql(SqlDialect dialect) {
    return dialect == SqlDialect::Sqlite ? "BEGIN IMMEDIATE" : "BEGIN";
}

SqlStatement SchemaLockSql(SqlDialect dialect, const TableName& table) {
    if (dialect == SqlDialect::Sqlite) return {};
    return {"SELECT pg_advisory_xact_lock(hashtext($1))", {"tessaron " + PlainTableName(table)}};
}

SqlStatement ColumnsQuery(SqlDialect dialect, const TableName& table) {
    if (dialect == SqlDialect::Sqlite)
        return {"SELECT name FROM pragma_table_info(?1, ?2)",
                {table.Name, table.Schema.empty() ? std::string("main") : table.Schema}};
    return {
        "SELECT attname FROM pg_attribute WHERE attrelid = to_regclass($1) AND attnum > 0 AND NOT "
        "attisdropped",
        {QuotedTableName(table)}};
}

std::string CreateTableSql(SqlDialect dialect, const TableName& table, int fieldCount) {
    const bool pg = dialect == SqlDialect::Postgres;
    std::string sql = "CREATE TABLE IF NOT EXISTS " + QuotedTableName(table) + " (";
    sql += pg ? "id bigint GENERATED ALWAYS AS IDENTITY PRIMARY KEY, time timestamptz NOT NULL, "
              : "id INTEGER PRIMARY KEY, time TEXT NOT NULL, ";
    sql += pg ? "station text NOT NULL, topic text NOT NULL, run_start timestamptz NOT NULL, record bigint, "
                "fields json NOT NULL"
              : "station TEXT NOT NULL, topic TEXT NOT NULL, run_start TEXT NOT NULL, record INTEGER, "
                "fields TEXT NOT NULL";
    for (int n = 1; n <= fieldCount; ++n)
        sql += ", " + FieldColumn(n) + (pg ? " text, " : " TEXT, ") + ValueColumn(n) +
               (pg ? " double precision" : " REAL");
    sql += ", UNIQUE ";
    sql += KeyColumns;
    sql += ")";
    return sql;
}

std::vector<std::string> AddColumnsSql(SqlDialect dialect, const TableName& table,
                                       const std::set<std::string>& existing, int fieldCount) {
    const bool pg = dialect == SqlDialect::Postgres;
    std::vector<std::string> statements;
    auto add = [&](const std::string& column, const char* type) {
        if (existing.count(column)) return;
        statements.push_back("ALTER TABLE " + QuotedTableName(table) + " ADD COLUMN " +
                             (pg ? "IF NOT EXISTS " : "") + column + " " + type);
    };
    for (int n = 1; n <= fieldCount; ++n) {
        add(FieldColumn(n), pg ? "text" : "TEXT");
        add(ValueColumn(n), pg ? "double precision" : "REAL");
    }
    return statements;
}

int FieldColumnCount(const std::set<std::string>& existing) {
    int n = 0;
    while (existing.count(FieldColumn(n + 1)) && existing.count(ValueColumn(n + 1))) ++n;
    return n;
}

std::string InsertSql(SqlDialect dialect, const TableName& table, int fieldCount, int rows) {
    std::string sql =
        "INSERT INTO " + QuotedTableName(table) + " (time, station, topic, run_start, record, fields";
    for (int n = 1; n <= fieldCount; ++n) sql += ", " + FieldColumn(n) + ", " + ValueColumn(n);
    sql += ") VALUES ";
    int param = 0;
    for (int r = 0; r < rows; ++r) {
        if (r > 0) sql += ", ";
        sql += "(" + Placeholder(dialect, ++param, "timestamptz");
        sql += ", " + Placeholder(dialect, ++param, "text");
        sql += ", " + Placeholder(dialect, ++param, "text");
        sql += ", " + Placeholder(dialect, ++param, "timestamptz");
        sql += ", " + Placeholder(dialect, ++param, "bigint");
        sql += ", " + Placeholder(dialect, ++param, "json");
        for (int n = 1; n <= fieldCount; ++n) {
            sql += ", " + Placeholder(dialect, ++param, "text");
            sql += ", " + Placeholder(dialect, ++param, "double precision");
        }
        sql += ")";
    }
    sql += " ON CONFLICT ";
    sql += KeyColumns;
    sql += " DO NOTHING";
    return sql;
}

void AppendInsertParams(const ReadingRow& row, std::vector<SqlValue>& params) {
    params.emplace_back(row.Time);
    params.emplace_back(row.Station);
    params.emplace_back(row.Topic);
    params.emplace_back(row.RunStart);
    if (row.Record)
        params.emplace_back(*row.Record);
    else
        params.emplace_back();
    params.emplace_back(row.Fields);
    for (int n = 0; n < row.FieldCount(); ++n) {
        params.emplace_back(row.Texts[static_cast<size_t>(n)]);
        if (const auto& value = row.Values[static_cast<size_t>(n)])
            params.emplace_back(*value);
        else
            params.emplace_back();
    }
}

int RowsPerInsert(SqlDialect dialect, int fieldCount) {
    if (dialect == SqlDialect::Sqlite) return 1;
    const int perRow = BaseInsertColumns + 2 * fieldCount;
    return std::clamp(PostgresMaxParams / perRow, 1, PostgresMaxRows);
}

}  // namespace tessaron
