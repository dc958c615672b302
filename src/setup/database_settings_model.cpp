#include "setup/database_settings_model.h"

#include <cctype>

#include "config/text_trim.h"

namespace tessaron {

namespace {

// "the table name ..." as a message: a sentence of its own.
std::string Sentence(std::string text) {
    if (!text.empty()) text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    return text + ".";
}

}  // namespace

void DatabaseSettingsModel::Load(const Configuration&) {
    if (!Store) return;
    const DatabaseSettings s = LoadDatabaseSettings(*Store);
    Boxes = {s.Url, s.Table, s.PasswordFile};
}

SetupOutcome DatabaseSettingsModel::Commit(Configuration&) {
    DatabaseSettings s = Store ? LoadDatabaseSettings(*Store) : DatabaseSettings{};
    s.Url = Trimmed(Boxes.Url);
    std::string error;
    DatabaseTarget target;
    if (!s.Url.empty()) {
        target = ParseDatabaseUrl(s.Url, error);
        if (!error.empty())
            return SetupOutcome::Refused(Sentence(error), DatabaseRefusalTitle, MessageIcon::Exclamation,
                                         "DatabaseUrl", true);
    }
    s.Table = Trimmed(Boxes.Table);
    if (s.Table.empty()) s.Table = DefaultDatabaseTable;
    if (s.Url.empty())
        ParseTableName(s.Table, error);
    else
        TableFor(target, s.Table, error);
    if (!error.empty())
        return SetupOutcome::Refused(Sentence(error), DatabaseRefusalTitle, MessageIcon::Exclamation,
                                     "DatabaseTable", true);
    s.PasswordFile = Trimmed(Boxes.PasswordFile);
    if (Store) SaveDatabaseSettings(*Store, s);
    return SetupOutcome::Accepted();
}

}  // namespace tessaron
