#include <gtest/gtest.h>

#include "fakes/fake_settings_store.h"
#include "setup/database_settings_model.h"

namespace tessaron {
namespace {

std::string Stored(FakeSettingsStore& store, const char* key) {
    auto it = store.Values.find({"Tessaron", "Database", key});
    return it == store.Values.end() ? "(none)" : it->second;
}

TEST(DatabaseSettingsModel, LoadsTheStoreAndStoresTrimmedBoxesKeepingTheQueueLimit) {
    FakeSettingsStore store;
    store.Values[{"Tessaron", "Database", "Url"}] = "sqlite:///old.db";
    store.Values[{"Tessaron", "Database", "QueueLimit"}] = "5000";
    DatabaseSettingsModel model;
    model.Store = &store;
    Configuration config;
    model.Load(config);
    EXPECT_EQ(model.Boxes.Url, "sqlite:///old.db");
    EXPECT_EQ(model.Boxes.Table, "readings");
    EXPECT_EQ(model.Boxes.PasswordFile, "");

    model.Boxes.Url = " postgresql://scale@db.plant/lab ";
    model.Boxes.Table = " ";
    model.Boxes.PasswordFile = " /etc/tessaron/db-password ";
    EXPECT_TRUE(model.Commit(config).Stored);
    EXPECT_EQ(Stored(store, "Url"), "postgresql://scale@db.plant/lab");
    EXPECT_EQ(Stored(store, "Table"), "readings");
    EXPECT_EQ(Stored(store, "PasswordFile"), "/etc/tessaron/db-password");
    EXPECT_EQ(Stored(store, "QueueLimit"), "5000");
    EXPECT_FALSE(config.ConfigChanged);
}

TEST(DatabaseSettingsModel, RefusesWhatCannotWorkAndStoresNothing) {
    struct Case {
        DatabaseBoxes boxes;
        std::string text;  // the message
        std::string focus;
    };
    const Case cases[] = {
        {{"mysql://db/lab", "readings", ""},
         "The database URL \"mysql://db/lab\" must start with sqlite:// or postgresql://.",
         "DatabaseUrl"},
        {{"postgresql://scale:s3cret@db/lab", "readings", ""},
         "The database URL must not hold a password: put it in a password file or in ~/.pgpass.",
         "DatabaseUrl"},
        {{"sqlite:///r.db", "Readings", ""}, "must be a lower-case letter or _", "DatabaseTable"},
        {{"sqlite:///r.db", "r; DROP TABLE x", ""}, "must be a lower-case letter or _", "DatabaseTable"},
        {{"sqlite:///r.db", "plant.readings", ""},
         "The table name \"plant.readings\" names a schema, which an SQLite file does not have.",
         "DatabaseTable"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.boxes.Url + " " + c.boxes.Table);
        FakeSettingsStore store;
        DatabaseSettingsModel model;
        model.Store = &store;
        model.Boxes = c.boxes;
        Configuration config;
        const SetupOutcome outcome = model.Commit(config);
        EXPECT_FALSE(outcome.Stored);
        EXPECT_NE(outcome.Text.find(c.text), std::string::npos) << outcome.Text;
        EXPECT_EQ(outcome.Title, "Database Settings");
        EXPECT_EQ(outcome.Focus, c.focus);
        EXPECT_TRUE(store.Values.empty());
    }
}

}  // namespace
}  // namespace tessaron
