#include "platform/database/sqlite_database.h"

#include <cstring>
#include <type_traits>

namespace tessaron {

namespace {

constexpr int BusyTimeoutMs = 2000;    // another writer (or a checkpoint) holding the lock
constexpr size_t MostStatements = 64;  // prepared statements kept

}  // namespace

SqliteDatabase::SqliteDatabase(std::string path) : path_(std::move(path)) {}

SqliteDatabase::~SqliteDatabase() { Close(); }

std::string SqliteDatabase::LastError() const {
    std::string text = db_ ? sqlite3_errmsg(db_) : "out of memory";
    if (db_)
        if (const int code = sqlite3_system_errno(db_); code != 0)
            text += std::string(" (") + std::strerror(code) + ")";
    return text;
}

bool SqliteDatabase::Open(std::string& error) {
    if (db_) return true;
    const int rc = sqlite3_open_v2(path_.c_str(), &db_,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        error = LastError();
        Close();
        return false;
    }
    sqlite3_busy_timeout(db_, BusyTimeoutMs);
    if (!QueryColumn("PRAGMA journal_mode=WAL", {}, error)) {
        Close();
        return false;
    }
    return true;
}

void SqliteDatabase::Close() {
    for (auto& [sql, statement] : statements_) sqlite3_finalize(statement);
    statements_.clear();
    if (db_) sqlite3_close_v2(db_);  // an open transaction is rolled back
    db_ = nullptr;
}

sqlite3_stmt* SqliteDatabase::Ready(const std::string& sql, const std::vector<SqlValue>& params,
                                    std::string& error) {
    if (!db_) {
        error = "the database is not open";
        return nullptr;
    }
    sqlite3_stmt*& statement = statements_[sql];
    if (!statement) {
        if (statements_.size() > MostStatements) {
            for (auto& [text, kept] : statements_)
                if (kept) sqlite3_finalize(kept);
            statements_.clear();
            return Ready(sql, params, error);
        }
        if (sqlite3_prepare_v3(db_, sql.c_str(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT,
                               &statement, nullptr) != SQLITE_OK) {
            error = LastError();
            statements_.erase(sql);
            return nullptr;
        }
    }
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    for (size_t i = 0; i < params.size(); ++i) {
        const int at = static_cast<int>(i + 1);
        const int rc = std::visit(
            [&](const auto& value) {
                using T = std::decay_t<decltype(value)>;
                if constexpr (std::is_same_v<T, std::monostate>)
                    return sqlite3_bind_null(statement, at);
                else if constexpr (std::is_same_v<T, int64_t>)
                    return sqlite3_bind_int64(statement, at, value);
                else if constexpr (std::is_same_v<T, double>)
                    return sqlite3_bind_double(statement, at, value);
                else
                    return sqlite3_bind_text(statement, at, value.data(), static_cast<int>(value.size()),
                                             SQLITE_STATIC);
            },
            params[i]);
        if (rc != SQLITE_OK) {
            error = LastError();
            return nullptr;
        }
    }
    return statement;
}

bool SqliteDatabase::Execute(const std::string& sql, const std::vector<SqlValue>& params,
                             std::string& error) {
    sqlite3_stmt* statement = Ready(sql, params, error);
    if (!statement) return false;
    int rc;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
    }
    sqlite3_reset(statement);
    if (rc != SQLITE_DONE) {
        error = LastError();
        return false;
    }
    return true;
}

std::optional<std::vector<std::string>> SqliteDatabase::QueryColumn(const std::string& sql,
                                                                    const std::vector<SqlValue>& params,
                                                                    std::string& error) {
    sqlite3_stmt* statement = Ready(sql, params, error);
    if (!statement) return std::nullopt;
    std::vector<std::string> column;
    int rc;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
        const unsigned char* text = sqlite3_column_text(statement, 0);
        column.emplace_back(text ? reinterpret_cast<const char*>(text) : "");
    }
    sqlite3_reset(statement);
    if (rc != SQLITE_DONE) {
        error = LastError();
        return std::nullopt;
    }
    return column;
}

}  // namespace tessaron
