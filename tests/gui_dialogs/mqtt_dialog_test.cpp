#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>

#include "dialog_rig.h"
#include "gui/dialogs/mqtt_dialog.h"
#include "gui/dialogs/preferences_dialog.h"

namespace tessaron {
namespace {

using dialog_test::Child;
using dialog_test::Rig;
using dialog_test::ShowActive;

std::string Stored(Rig& rig, const char* key) {
    auto it = rig.Settings.Values.find({"Tessaron", "Mqtt", key});
    return it == rig.Settings.Values.end() ? "(none)" : it->second;
}

TEST(MqttDialog, OpensFromThePreferencesAndStoresTheBrokerSettings) {
    Rig rig;
    rig.Settings.Values[{"Tessaron", "Mqtt", "Url"}] = "mqtt://old:1883";
    PreferencesDialog preferences(*rig.App);
    preferences.Load();
    ShowActive(preferences);
    auto* button = Child<QPushButton>(preferences, "MqttButton");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), "M&QTT...");

    bool answered = false;
    dialog_test::WhenModal([&](QWidget& modal) {
        answered = true;
        EXPECT_EQ(modal.objectName(), "MqttDialog");
        EXPECT_EQ(modal.windowTitle(), "MQTT");
        auto* url = Child<QLineEdit>(modal, "MqttUrl");
        EXPECT_EQ(url->text(), "mqtt://old:1883");
        EXPECT_EQ(Child<QComboBox>(modal, "MqttQos")->currentText(), "1");
        EXPECT_TRUE(Child<QCheckBox>(modal, "MqttRetain")->isChecked());
        EXPECT_FALSE(Child<QCheckBox>(modal, "MqttAcceptCommands")->isChecked());
        EXPECT_TRUE(dialog_test::SaveScreenshot(modal, "mqtt"));
        url->setText("mqtt://broker.local:1884");
        Child<QLineEdit>(modal, "MqttUserName")->setText("scale");
        Child<QLineEdit>(modal, "MqttPasswordFile")->setText("/etc/tessaron/pw");
        Child<QComboBox>(modal, "MqttQos")->setCurrentIndex(0);
        Child<QCheckBox>(modal, "MqttAcceptCommands")->click();
        Child<QPushButton>(modal, "MqttOk")->click();
    });
    button->click();
    EXPECT_TRUE(answered);
    EXPECT_EQ(Stored(rig, "Url"), "mqtt://broker.local:1884");
    EXPECT_EQ(Stored(rig, "UserName"), "scale");
    EXPECT_EQ(Stored(rig, "PasswordFile"), "/etc/tessaron/pw");
    EXPECT_EQ(Stored(rig, "Qos"), "0");
    EXPECT_EQ(Stored(rig, "AcceptCommands"), "1");
    EXPECT_FALSE(rig.Config().ConfigChanged);
}

TEST(MqttDialog, ABadUrlIsRefusedAndKeepsTheDialogOpen) {
    Rig rig;
    MqttDialog dialog(*rig.App);
    dialog.Load();
    ShowActive(dialog);
    auto* url = Child<QLineEdit>(dialog, "MqttUrl");
    url->setText("tcp://broker");
    Child<QPushButton>(dialog, "MqttOk")->click();
    ASSERT_EQ(rig.Prompts.Messages.size(), 1u);
    EXPECT_EQ(rig.Prompts.Messages[0].Text,
              "The broker URL \"tcp://broker\" must start with mqtt:// or mqtts://.");
    EXPECT_EQ(rig.Prompts.Messages[0].Title, "MQTT Settings");
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(QApplication::focusWidget(), url);
    EXPECT_TRUE(rig.Settings.Values.empty());
}

}  // namespace
}  // namespace tessaron
