// The per-user settings of the database outlet (settings store: application "Tessaron",
// section "Database") and the database their URL names. No URL: nothing is written.
//
//   sqlite:///var/lib/tessaron/readings.db        a file on this machine, created on first use
//   postgresql://tessaron@db.plant:5432/lab?sslmode=require
//
// A password never goes into the URL (it would be stored with the settings): it comes from
// the password file, or from ~/.pgpass as libpq reads it.
#pragma once

#include <string>

#include "ports/settings_store.h"
#include "transfer/database/sql_identifier.h"

namespace tessaron {

inline constexpr const char* DatabaseSettingsApplication = "Tessaron";
inline constexpr const char* DatabaseSettingsSection = "Database";
inline constexpr const char* DefaultDatabaseTable = "readings";
inline constexpr int DefaultDatabaseQueueLimit = 100000;
inline constexpr int MaxDatabaseQueueLimit = 10000000;

struct DatabaseSettings {
    std::string Url;  // empty: off
    std::string Table = DefaultDatabaseTable;
    std::string PasswordFile;                    // PostgreSQL: the first line is the password
    int QueueLimit = DefaultDatabaseQueueLimit;  // records held while the database is away
};

DatabaseSettings LoadDatabaseSettings(SettingsStore& store);
void SaveDatabaseSettings(SettingsStore& store, const DatabaseSettings& settings);

enum class DatabaseKind { Sqlite, Postgres };

struct DatabaseTarget {
    DatabaseKind Kind = DatabaseKind::Sqlite;
    std::string SqlitePath;   // Sqlite: the file (relative names from the current folder)
    std::string PostgresUrl;  // Postgres: the URL as libpq reads it
    std::string Where;        // for messages: the file, or user@host:port/dbname
};

// Empty error: the database. Otherwise a sentence saying what is wrong with the URL.
DatabaseTarget ParseDatabaseUrl(const std::string& url, std::string& error);

// The table the settings name, for that database: a schema is PostgreSQL's only (an SQLite
// file has none). Empty error: the table; otherwise a sentence saying what is wrong.
TableName TableFor(const DatabaseTarget& target, const std::string& table, std::string& error);

}  // namespace tessaron
