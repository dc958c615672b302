#include "transfer/database/database_settings.h"

#include <algorithm>
#include <cctype>

namespace tessaron {

namespace {

std::string Get(SettingsStore& store, const char* key, const std::string& fallback = {}) {
    return store.GetSetting(DatabaseSettingsApplication, DatabaseSettingsSection, key, fallback);
}

bool AllDigits(const std::string& text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); });
}

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// A port after the last ':' of one host of the authority ("[::1]:5432", "db:5432", "db").
bool PortOk(const std::string& host) {
    const size_t close = host.rfind(']');
    const size_t colon = host.rfind(':');
    if (colon == std::string::npos || (close != std::string::npos && colon < close)) return true;
    const std::string port = host.substr(colon + 1);
    return AllDigits(port) && port.size() <= 5 && std::stoi(port) >= 1 && std::stoi(port) <= 65535;
}

}  // namespace

DatabaseSettings LoadDatabaseSettings(SettingsStore& store) {
    DatabaseSettings s;
    s.Url = Get(store, "Url");
    s.Table = Get(store, "Table", DefaultDatabaseTable);
    if (s.Table.empty()) s.Table = DefaultDatabaseTable;
    s.PasswordFile = Get(store, "PasswordFile");
    const std::string limit = Get(store, "QueueLimit", std::to_string(DefaultDatabaseQueueLimit));
    if (AllDigits(limit) && limit.size() <= 9) {
        const int value = std::stoi(limit);
        if (value >= 1 && value <= MaxDatabaseQueueLimit) s.QueueLimit = value;
    }
    return s;
}

void SaveDatabaseSettings(SettingsStore& store, const DatabaseSettings& s) {
    auto put = [&store](const char* key, const std::string& value) {
        store.SaveSetting(DatabaseSettingsApplication, DatabaseSettingsSection, key, value);
    };
    put("Url", s.Url);
    put("Table", s.Table);
    put("PasswordFile", s.PasswordFile);
    put("QueueLimit", std::to_string(s.QueueLimit));
}

TableName TableFor(const DatabaseTarget& target, const std::string& text, std::string& error) {
    TableName table = ParseTableName(text, error);
    if (error.empty() && target.Kind == DatabaseKind::Sqlite && !table.Schema.empty())
        error = "the table name \"" + text + "\" names a schema, which an SQLite file does not have";
    return table;
}

DatabaseTarget ParseDatabaseUrl(const std::string& url, std::string& error) {
    error.clear();
    DatabaseTarget target;
    const std::string quoted = "the database URL \"" + url + "\"";
    if (url.rfind("sqlite://", 0) == 0) {
        target.Kind = DatabaseKind::Sqlite;
        target.SqlitePath = url.substr(9);
        target.Where = target.SqlitePath;
        if (target.SqlitePath.empty()) error = quoted + " names no file (sqlite:///path/readings.db)";
        return target;
    }
    std::string rest;
    if (url.rfind("postgresql://", 0) == 0)
        rest = url.substr(13);
    else if (url.rfind("postgres://", 0) == 0)
        rest = url.substr(11);
    else {
        error = quoted + " must start with sqlite:// or postgresql://";
        return target;
    }
    target.Kind = DatabaseKind::Postgres;
    target.PostgresUrl = url;
    const size_t queryAt = rest.find('?');
    const std::string query = queryAt == std::string::npos ? std::string() : rest.substr(queryAt + 1);
    const std::string beforeQuery = rest.substr(0, queryAt);
    const std::string authority = beforeQuery.substr(0, beforeQuery.find('/'));
    const size_t at = authority.rfind('@');
    const std::string user = at == std::string::npos ? std::string() : authority.substr(0, at);
    const std::string hosts = at == std::string::npos ? authority : authority.substr(at + 1);

    // Checked first, and never quoted: the URL itself then holds the secret.
    bool password = user.find(':') != std::string::npos;
    for (size_t start = 0; !query.empty() && start <= query.size();) {
        const size_t end = std::min(query.find('&', start), query.size());
        const std::string parameter = query.substr(start, end - start);
        if (Lower(parameter.substr(0, parameter.find('='))) == "password") password = true;
        start = end + 1;
    }
    if (password) {
        error = "the database URL must not hold a password: put it in a password file or in ~/.pgpass";
        return target;
    }
    if (std::any_of(rest.begin(), rest.end(), [](unsigned char c) { return c < 0x21 || c == 0x7F; })) {
        error = quoted + " must not hold blanks or control characters";
        return target;
    }
    for (size_t start = 0; start <= hosts.size();) {
        const size_t end = std::min(hosts.find(',', start), hosts.size());
        if (!PortOk(hosts.substr(start, end - start))) {
            error = quoted + " has a bad port (1 to 65535)";
            return target;
        }
        start = end + 1;
    }
    target.Where = beforeQuery;
    return target;
}

}  // namespace tessaron
