// The readings database on a PostgreSQL server (libpq). The URL is libpq's own
// (postgresql://user@host:port/dbname?sslmode=...); the password, when there is one, is
// handed to libpq beside it and is never part of a message. Without one libpq looks in
// ~/.pgpass (or PGPASSFILE). Connecting gives up after 5 s, a dead connection within about 20 s.
#pragma once

#include <libpq-fe.h>

#include <string>

#include "transfer/database/reading_database.h"

namespace tessaron {

class PostgresDatabase : public ReadingDatabase {
public:
    PostgresDatabase(std::string url, std::string password);
    ~PostgresDatabase() override;
    PostgresDatabase(const PostgresDatabase&) = delete;
    PostgresDatabase& operator=(const PostgresDatabase&) = delete;

    SqlDialect Dialect() const override { return SqlDialect::Postgres; }
    bool Open(std::string& error) override;
    void Close() override;
    bool IsOpen() const override { return conn_ != nullptr; }
    bool Execute(const std::string& sql, const std::vector<SqlValue>& params, std::string& error) override;
    std::optional<std::vector<std::string>> QueryColumn(const std::string& sql,
                                                        const std::vector<SqlValue>& params,
                                                        std::string& error) override;

private:
    // The result of a statement, or null with error set (a connection that broke is closed).
    PGresult* Run(const std::string& sql, const std::vector<SqlValue>& params, std::string& error);

    std::string url_;
    std::string password_;
    PGconn* conn_ = nullptr;
};

// libpq's message (several lines, tabs) as one line.
std::string OneLine(const char* message);

}  // namespace tessaron
