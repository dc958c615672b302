// The readings database in an SQLite file (libsqlite3), created on first use. Write-ahead
// logging lets other programs read the file while Tessaron writes; statements are prepared
// once and run again with new parameters.
#pragma once

#include <sqlite3.h>

#include <string>
#include <unordered_map>

#include "transfer/database/reading_database.h"

namespace tessaron {

class SqliteDatabase : public ReadingDatabase {
public:
    // `path` is taken as a file name (never as an SQLite URI).
    explicit SqliteDatabase(std::string path);
    ~SqliteDatabase() override;
    SqliteDatabase(const SqliteDatabase&) = delete;
    SqliteDatabase& operator=(const SqliteDatabase&) = delete;

    SqlDialect Dialect() const override { return SqlDialect::Sqlite; }
    bool Open(std::string& error) override;
    void Close() override;
    bool IsOpen() const override { return db_ != nullptr; }
    bool Execute(const std::string& sql, const std::vector<SqlValue>& params, std::string& error) override;
    std::optional<std::vector<std::string>> QueryColumn(const std::string& sql,
                                                        const std::vector<SqlValue>& params,
                                                        std::string& error) override;

private:
    // The statement ready to run with `params` bound; null with error set.
    sqlite3_stmt* Ready(const std::string& sql, const std::vector<SqlValue>& params, std::string& error);
    std::string LastError() const;

    std::string path_;
    sqlite3* db_ = nullptr;
    std::unordered_map<std::string, sqlite3_stmt*> statements_;
};

}  // namespace tessaron
