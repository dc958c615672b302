#include "transfer/database/reading_writer.h"

#include <algorithm>
#include <set>

#include "transfer/database/reading_schema.h"

namespace tessaron {

ReadingWriter::ReadingWriter(ReadingDatabase& database, const TableName& table)
    : db_(database), table_(table) {}

bool ReadingWriter::Failed() {
    db_.Close();
    fieldColumns_ = -1;  // what the rolled-back transaction did to the table is undone
    return false;
}

bool ReadingWriter::Write(const std::vector<ReadingRow>& rows, std::string& error) {
    if (rows.empty()) return true;
    if (!db_.IsOpen()) {
        fieldColumns_ = -1;
        if (!db_.Open(error)) return Failed();
    }
    const SqlDialect dialect = db_.Dialect();
    int fieldCount = 0;
    for (const ReadingRow& row : rows) fieldCount = std::max(fieldCount, row.FieldCount());

    if (!db_.Execute(BeginSql(dialect), {}, error)) return Failed();
    if (fieldColumns_ < fieldCount && !EnsureColumns(fieldCount, error)) return Failed();

    std::vector<SqlValue> params;
    for (size_t i = 0; i < rows.size();) {
        // A run of rows of the same field count, as many as one statement takes.
        const int fields = rows[i].FieldCount();
        const size_t most = static_cast<size_t>(RowsPerInsert(dialect, fields));
        size_t end = i;
        while (end < rows.size() && end - i < most && rows[end].FieldCount() == fields) ++end;
        params.clear();
        for (size_t r = i; r < end; ++r) AppendInsertParams(rows[r], params);
        if (!db_.Execute(InsertSql(dialect, table_, fields, static_cast<int>(end - i)), params, error))
            return Failed();
        i = end;
    }
    if (!db_.Execute("COMMIT", {}, error)) return Failed();
    return true;
}

// Inside the batch's transaction: the table is created, or given the columns it lacks.
bool ReadingWriter::EnsureColumns(int fieldCount, std::string& error) {
    const SqlDialect dialect = db_.Dialect();
    const SqlStatement lock = SchemaLockSql(dialect, table_);
    if (!lock.Text.empty() && !db_.QueryColumn(lock.Text, lock.Params, error)) return false;
    const SqlStatement query = ColumnsQuery(dialect, table_);
    const auto columns = db_.QueryColumn(query.Text, query.Params, error);
    if (!columns) return false;
    if (columns->empty()) {
        if (!db_.Execute(CreateTableSql(dialect, table_, fieldCount), {}, error)) return false;
        fieldColumns_ = fieldCount;
        return true;
    }
    const std::set<std::string> existing(columns->begin(), columns->end());
    for (const std::string& statement : AddColumnsSql(dialect, table_, existing, fieldCount))
        if (!db_.Execute(statement, {}, error)) return false;
    fieldColumns_ = std::max(fieldCount, FieldColumnCount(existing));
    return true;
}

}  // namespace tessaron
