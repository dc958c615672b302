// Table names the user gives, as SQL identifiers: checked to be plain lower-case names (so
// that the same name works unquoted in the user's own queries) and always written quoted.
#pragma once

#include <string>

namespace tessaron {

struct TableName {
    std::string Schema;  // empty: the database's default (PostgreSQL's search path, SQLite's main)
    std::string Name;
};

// "readings" or "plant.readings": a letter or '_' followed by lower-case letters, digits or
// '_', at most 63 bytes each. Empty error: the name; otherwise a sentence saying what is wrong.
TableName ParseTableName(const std::string& text, std::string& error);

// "name" with every '"' doubled.
std::string QuoteIdentifier(const std::string& name);
// "schema"."name", or "name".
std::string QuotedTableName(const TableName& table);
// schema.name, or name: for messages and catalogue look-ups.
std::string PlainTableName(const TableName& table);

}  // namespace tessaron
