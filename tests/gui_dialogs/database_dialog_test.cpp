#include <gtest/gtest.h>

#include <QPushButton>

#include "dialog_rig.h"
#include "gui/dialogs/database_dialog.h"
#include "gui/dialogs/preferences_dialog.h"

namespace tessaron {
namespace {

using dialog_test::Child;
using dialog_test::Rig;
using dialog_test::ShowActive;

std::string Stored(Rig& rig, const char* key) {
    auto it = rig.Settings.Values.find({"Tessaron", "Database", key});
    return it == rig.Settings.Values.end() ? "(none)" : it->second;
}

TEST(DatabaseDialog, OpensFromThePreferencesAndStoresTheDatabaseSettings) {
    Rig rig;
    rig.Settings.Values[{"Tessaron", "Database", "Url"}] = "sqlite:///old.db";
    PreferencesDialog preferences(*rig.App);
    preferences.Load();
    ShowActive(preferences);
    auto* button = Child<QPushButton>(preferences, "DatabaseButton");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), "Dat&abase...");
    EXPECT_TRUE(dialog_test::SaveScreenshot(preferences, "preferences_database"));

    bool answered = false;
    dialog_test::WhenModal([&](QWidget& modal) {
        answered = true;
        EXPECT_EQ(modal.objectName(), "DatabaseDialog");
        EXPECT_EQ(modal.windowTitle(), "Database");
        auto* url = Child<QLineEdit>(modal, "DatabaseUrl");
        EXPECT_EQ(url->text(), "sqlite:///old.db");
        EXPECT_EQ(Child<QLineEdit>(modal, "DatabaseTable")->text(), "readings");
        EXPECT_TRUE(dialog_test::SaveScreenshot(modal, "database"));
        url->setText("postgresql://scale@db.plant:5432/lab?sslmode=require");
        Child<QLineEdit>(modal, "DatabaseTable")->setText("plant.weighings");
        Child<QLineEdit>(modal, "DatabasePasswordFile")->setText("/etc/tessaron/db-password");
        Child<QPushButton>(modal, "DatabaseOk")->click();
    });
    button->click();
    EXPECT_TRUE(answered);
    EXPECT_EQ(Stored(rig, "Url"), "postgresql://scale@db.plant:5432/lab?sslmode=require");
    EXPECT_EQ(Stored(rig, "Table"), "plant.weighings");
    EXPECT_EQ(Stored(rig, "PasswordFile"), "/etc/tessaron/db-password");
    EXPECT_FALSE(rig.Config().ConfigChanged);
}

TEST(DatabaseDialog, ABadTableNameIsRefusedAndCancelStoresNothing) {
    Rig rig;
    DatabaseDialog dialog(*rig.App);
    dialog.Load();
    ShowActive(dialog);
    Child<QLineEdit>(dialog, "DatabaseUrl")->setText("sqlite:///r.db");
    auto* table = Child<QLineEdit>(dialog, "DatabaseTable");
    table->setText("readings; DROP TABLE readings");
    Child<QPushButton>(dialog, "DatabaseOk")->click();
    ASSERT_EQ(rig.Prompts.Messages.size(), 1u);
    EXPECT_EQ(rig.Prompts.Messages[0].Title, "Database Settings");
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(QApplication::focusWidget(), table);
    Child<QPushButton>(dialog, "DatabaseCancel")->click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(rig.Settings.Values.empty());
}

}  // namespace
}  // namespace tessaron
