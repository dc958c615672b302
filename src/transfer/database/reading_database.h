// Port: the database the readings go into (SQLite or PostgreSQL; platform/database/). Used
// from the database outlet's own thread only, never from the tick's. Values always travel as
// bound parameters, never in the statement's text.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "transfer/database/reading_row.h"
#include "transfer/database/reading_schema.h"

namespace tessaron {

class ReadingDatabase {
public:
    virtual ~ReadingDatabase() = default;
    virtual SqlDialect Dialect() const = 0;
    // Connects (or opens the file, creating it). False with a one-line error, which never
    // holds the password.
    virtual bool Open(std::string& error) = 0;
    // Disconnects; a transaction under way is rolled back.
    virtual void Close() = 0;
    virtual bool IsOpen() const = 0;
    virtual bool Execute(const std::string& sql, const std::vector<SqlValue>& params, std::string& error) = 0;
    // The first column of every row of a query (NULL as ""); none with error set on failure.
    virtual std::optional<std::vector<std::string>> QueryColumn(const std::string& sql,
                                                                const std::vector<SqlValue>& params,
                                                                std::string& error) = 0;
};

}  // namespace tessaron
