#include "platform/database/postgres_database.h"

#include <algorithm>
#include <charconv>
#include <type_traits>

namespace tessaron {

namespace {

// The server's notices ("relation ... already exists, skipping") are not for the user.
void IgnoreNotice(void*, const char*) {}

std::string ParamText(const SqlValue& value) {
    return std::visit(
        [](const auto& v) -> std::string {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::monostate>) {
                return {};
            } else if constexpr (std::is_same_v<T, std::string>) {
                return v;
            } else {
                char buffer[32];
                const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v);
                return std::string(buffer, ec == std::errc() ? end : buffer);
            }
        },
        value);
}

}  // namespace

std::string OneLine(const char* message) {
    std::string line;
    std::string part;
    auto flush = [&] {
        while (!part.empty() && (part.back() == ' ' || part.back() == '\t')) part.pop_back();
        if (part.empty()) return;
        if (!line.empty()) line += "; ";
        line += part;
        part.clear();
    };
    for (const char* c = message ? message : ""; *c; ++c) {
        if (*c == '\n') {
            flush();
        } else if (*c == '\t' || *c == ' ') {
            if (!part.empty() && part.back() != ' ') part += ' ';
        } else {
            part += *c;
        }
    }
    flush();
    return line.empty() ? "unknown error" : line;
}

PostgresDatabase::PostgresDatabase(std::string url, std::string password)
    : url_(std::move(url)), password_(std::move(password)) {}

PostgresDatabase::~PostgresDatabase() { Close(); }

bool PostgresDatabase::Open(std::string& error) {
    if (conn_) return true;
    // Ours first: what the URL says overrides them; the password comes last.
    const char* keys[] = {"connect_timeout",
                          "tcp_user_timeout",
                          "application_name",
                          "client_encoding",
                          "dbname",
                          "password",
                          nullptr};
    const char* values[] = {"5",    "10000",      "tessaron",
                            "UTF8", url_.c_str(), password_.empty() ? nullptr : password_.c_str(),
                            nullptr};
    conn_ = PQconnectdbParams(keys, values, 1);
    if (!conn_ || PQstatus(conn_) != CONNECTION_OK) {
        error = OneLine(conn_ ? PQerrorMessage(conn_) : "out of memory");
        Close();
        return false;
    }
    PQsetNoticeProcessor(conn_, IgnoreNotice, nullptr);
    return true;
}

void PostgresDatabase::Close() {
    if (conn_) PQfinish(conn_);  // the server rolls back a transaction under way
    conn_ = nullptr;
}

PGresult* PostgresDatabase::Run(const std::string& sql, const std::vector<SqlValue>& params,
                                std::string& error) {
    if (!conn_) {
        error = "not connected";
        return nullptr;
    }
    std::vector<std::string> texts;
    std::vector<const char*> values;
    texts.reserve(params.size());
    values.reserve(params.size());
    for (const SqlValue& value : params) {
        texts.push_back(ParamText(value));
        values.push_back(std::holds_alternative<std::monostate>(value) ? nullptr : texts.back().c_str());
    }
    PGresult* result = PQexecParams(conn_, sql.c_str(), static_cast<int>(values.size()), nullptr,
                                    values.data(), nullptr, nullptr, 0);
    const ExecStatusType status = result ? PQresultStatus(result) : PGRES_FATAL_ERROR;
    if (status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK) return result;
    error = OneLine(result ? PQresultErrorMessage(result) : PQerrorMessage(conn_));
    PQclear(result);
    if (PQstatus(conn_) == CONNECTION_BAD) Close();
    return nullptr;
}

bool PostgresDatabase::Execute(const std::string& sql, const std::vector<SqlValue>& params,
                               std::string& error) {
    PGresult* result = Run(sql, params, error);
    const bool ok = result != nullptr;
    PQclear(result);
    return ok;
}

std::optional<std::vector<std::string>> PostgresDatabase::QueryColumn(const std::string& sql,
                                                                      const std::vector<SqlValue>& params,
                                                                      std::string& error) {
    PGresult* result = Run(sql, params, error);
    if (!result) return std::nullopt;
    std::vector<std::string> column;
    const int rows = PQntuples(result);
    column.reserve(static_cast<size_t>(std::max(rows, 0)));
    for (int r = 0; r < rows; ++r) column.emplace_back(PQnfields(result) > 0 ? PQgetvalue(result, r, 0) : "");
    PQclear(result);
    return column;
}

}  // namespace tessaron
