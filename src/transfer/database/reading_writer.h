// Writes batches of rows into the readings table, each in one transaction: opens the
// database when it is not open, creates the table or adds the columns a batch needs, inserts
// the rows in order and commits. Any failure rolls the batch back and closes the database,
// so that the next try starts afresh. Runs on the outlet's thread.
#pragma once

#include <string>
#include <vector>

#include "transfer/database/reading_database.h"
#include "transfer/database/reading_row.h"
#include "transfer/database/sql_identifier.h"

namespace tessaron {

class ReadingWriter {
public:
    ReadingWriter(ReadingDatabase& database, const TableName& table);

    // All rows or none. False with a one-line error.
    bool Write(const std::vector<ReadingRow>& rows, std::string& error);

private:
    bool EnsureColumns(int fieldCount, std::string& error);
    bool Failed();

    ReadingDatabase& db_;
    TableName table_;
    int fieldColumns_ = -1;  // fields with both columns in the table; -1: not known
};

}  // namespace tessaron
