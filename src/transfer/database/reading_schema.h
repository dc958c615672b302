// The readings table in the two SQL dialects: its columns for a record definition of n
// fields, the statements that create it or add the columns a longer record needs (never
// dropping or retyping one), and the insert of a run of rows with every value a bound
// parameter. Only the table name comes from the user, checked and quoted (sql_identifier.h).
//
//   id        the row's own number
//   time      when the record was delivered (timestamptz; SQLite: ISO 8601 text with offset)
//   station   the host name          topic   the data-exchange topic (normally the COM name)
//   run_start when the run started   record  the record number
//   fields    the field texts as a JSON array
//   field_1 .. field_n  the texts;  value_1 .. value_n  the texts that are numbers
//
// (station, topic, run_start, record) is unique: a batch written again after a failure
// whose outcome was not known adds nothing twice. Only a row of that key is skipped: a table
// made beforehand without the key, or with another one a row breaks, refuses the insert.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "transfer/database/reading_row.h"
#include "transfer/database/sql_identifier.h"

namespace tessaron {

enum class SqlDialect { Sqlite, Postgres };

struct SqlStatement {
    std::string Text;
    std::vector<SqlValue> Params;
};

std::string FieldColumn(int n);  // field_n
std::string ValueColumn(int n);  // value_n

// Starts the transaction a batch is written in (SQLite takes the write lock at once).
std::string BeginSql(SqlDialect dialect);
// PostgreSQL: one station at a time changes the table (two that start together would both
// create it); SQLite's write lock does this already. Empty: nothing to run.
SqlStatement SchemaLockSql(SqlDialect dialect, const TableName& table);
// The names of the table's columns, one per row; no rows when there is no such table.
SqlStatement ColumnsQuery(SqlDialect dialect, const TableName& table);
std::string CreateTableSql(SqlDialect dialect, const TableName& table, int fieldCount);
// The columns of fields 1..fieldCount that `existing` lacks, one statement each.
std::vector<std::string> AddColumnsSql(SqlDialect dialect, const TableName& table,
                                       const std::set<std::string>& existing, int fieldCount);
// How many fields' columns `existing` has without a gap (field_k and value_k for k = 1..n).
int FieldColumnCount(const std::set<std::string>& existing);

// The insert of `rows` rows of `fieldCount` fields; a row whose key is there already is skipped.
std::string InsertSql(SqlDialect dialect, const TableName& table, int fieldCount, int rows);
// The parameters of one row, in the insert's order.
void AppendInsertParams(const ReadingRow& row, std::vector<SqlValue>& params);
// Rows per insert statement: one for SQLite (a prepared statement run again), many for
// PostgreSQL (one round trip for them all, within its limit of parameters).
int RowsPerInsert(SqlDialect dialect, int fieldCount);

}  // namespace tessaron
