#include "transfer/database/sql_identifier.h"

namespace tessaron {

namespace {

constexpr size_t MaxIdentifierBytes = 63;  // PostgreSQL cuts longer names

bool PlainIdentifier(const std::string& part) {
    if (part.empty() || part.size() > MaxIdentifierBytes) return false;
    const auto first = static_cast<unsigned char>(part[0]);
    if (!(first == '_' || (first >= 'a' && first <= 'z'))) return false;
    for (const char c : part)
        if (!(c == '_' || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) return false;
    return true;
}

}  // namespace

TableName ParseTableName(const std::string& text, std::string& error) {
    error.clear();
    TableName table;
    const size_t dot = text.find('.');
    if (dot == std::string::npos) {
        table.Name = text;
    } else {
        table.Schema = text.substr(0, dot);
        table.Name = text.substr(dot + 1);
    }
    if (!PlainIdentifier(table.Name) || (dot != std::string::npos && !PlainIdentifier(table.Schema))) {
        error =
            "the table name \"" + text +
            "\" must be a lower-case letter or _ followed by lower-case letters, digits or _ (at most 63), "
            "optionally after a schema and a dot (plant.readings)";
        return {};
    }
    return table;
}

std::string QuoteIdentifier(const std::string& name) {
    std::string quoted = "\"";
    for (const char c : name) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

std::string QuotedTableName(const TableName& table) {
    return table.Schema.empty() ? QuoteIdentifier(table.Name)
                                : QuoteIdentifier(table.Schema) + "." + QuoteIdentifier(table.Name);
}

std::string PlainTableName(const TableName& table) {
    return table.Schema.empty() ? table.Name : table.Schema + "." + table.Name;
}

}  // namespace tessaron
