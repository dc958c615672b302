// Every control can be found and reached without the mouse: each input control of every
// window and dialog has a name as a screen reader reads it (Qt's accessibility interface),
// the labels and buttons of each dialog and the entries of each menu have mnemonics, and no
// two controls of one window, nor two entries of one menu, share one. In English and in German,
// whose words bring their own letters.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gui/every_window.h"
#include "gui_test_support.h"
#include "platform/qt/qt_translations.h"

namespace tessaron {
namespace {

using gui_test::Rig;

std::string Described(const QObject* object) {
    const std::string name = object->objectName().toStdString();
    return (name.empty() ? std::string("(no object name)") : name) + " (" +
           object->metaObject()->className() + ")";
}

// Roles of the controls a user operates or reads a value from.
bool IsInputControl(QAccessible::Role role) {
    switch (role) {
        case QAccessible::EditableText:
        case QAccessible::ComboBox:
        case QAccessible::List:
        case QAccessible::Table:
        case QAccessible::Tree:
        case QAccessible::CheckBox:
        case QAccessible::RadioButton:
        case QAccessible::PushButton:
        case QAccessible::ButtonMenu:
        case QAccessible::ButtonDropDown:
        case QAccessible::SpinBox:
        case QAccessible::Slider:
        case QAccessible::PageTabList:
            return true;
        default:
            return false;
    }
}

// The controls of the accessible tree under `iface` without a name.
void FindUnnamed(QAccessibleInterface* iface, std::vector<std::string>& unnamed) {
    if (!iface || !iface->isValid()) return;
    const QAccessible::Role role = iface->role();
    // Qt's own clear button in a line edit is for the mouse (the keyboard clears the box).
    const bool clearButton = iface->object() && iface->object()->inherits("QLineEditIconButton");
    if (IsInputControl(role) && !clearButton && iface->text(QAccessible::Name).trimmed().isEmpty())
        unnamed.push_back(Described(iface->object()));
    // The entries of lists and combo boxes are their content, and a combo box's own box is
    // named by the combo box.
    if (role == QAccessible::List || role == QAccessible::ComboBox || role == QAccessible::Table ||
        role == QAccessible::Tree)
        return;
    for (int i = 0; i < iface->childCount(); ++i) FindUnnamed(iface->child(i), unnamed);
}

std::vector<std::string> UnnamedControls(QWidget& window) {
    std::vector<std::string> unnamed;
    FindUnnamed(QAccessible::queryAccessibleInterface(&window), unnamed);
    return unnamed;
}

// The Alt key combination a text's "&" gives, as Qt reads it ("&&" is a plain "&").
std::optional<QKeyCombination> MnemonicOf(const QString& text) {
    const QKeySequence sequence = QKeySequence::mnemonic(text);
    if (sequence.isEmpty()) return std::nullopt;
    return sequence[0];
}

// The parts one after the other: one text built without a temporary for each part.
std::string Joined(std::initializer_list<std::string_view> parts) {
    std::string text;
    for (const std::string_view part : parts) text += part;
    return text;
}

struct MnemonicTally {
    std::map<int, std::vector<std::string>> users;  // key -> who has it
    std::vector<std::string> problems;

    void Add(const QString& text, const std::string& who) {
        if (const auto key = MnemonicOf(text))
            users[key->toCombined()].push_back(who + " \"" + text.toStdString() + "\"");
    }
    void Clashes(const std::string& scope) {
        for (const auto& [key, who] : users) {
            if (who.size() < 2) continue;
            std::string list;
            for (const std::string& w : who) list += "\n    " + w;
            problems.push_back(
                Joined({scope, ": ", QKeySequence(key).toString().toStdString(), " is taken by", list}));
        }
        users.clear();
    }
};

// A radio button in a group box with a mnemonic is reached by the group's.
bool ReachedByItsGroup(const QAbstractButton& button) {
    const auto* group = qobject_cast<const QGroupBox*>(button.parentWidget());
    return qobject_cast<const QRadioButton*>(&button) && group && MnemonicOf(group->title());
}

std::vector<std::string> MnemonicProblems(QWidget& window) {
    const bool dialog = qobject_cast<QDialog*>(&window) != nullptr;
    const std::string scope = gui_test::WindowName(window);
    MnemonicTally tally;
    for (QWidget* w : window.findChildren<QWidget*>()) {
        if (w->window() != &window) continue;  // a dialog of its own
        const std::string who = Described(w);
        if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            if (button->text().isEmpty()) continue;
            if (w->objectName().startsWith("StringButton")) continue;  // the user's captions
            tally.Add(button->text(), who);
            if (dialog && !MnemonicOf(button->text()) && !ReachedByItsGroup(*button))
                tally.problems.push_back(
                    Joined({scope, ": ", who, " \"", button->text().toStdString(), "\" has no mnemonic"}));
        } else if (auto* label = qobject_cast<QLabel*>(w)) {
            const bool mnemonic = MnemonicOf(label->text()).has_value();
            if (mnemonic && !label->buddy())
                tally.problems.push_back(Joined({scope, ": ", who, " has a mnemonic but no buddy"}));
            if (label->buddy() && mnemonic) tally.Add(label->text(), who);
            if (dialog && label->buddy() && !mnemonic)
                tally.problems.push_back(Joined({scope, ": ", who, " \"", label->text().toStdString(),
                                                 "\" labels a box but has no mnemonic"}));
        } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
            tally.Add(group->title(), who);
        } else if (auto* bar = qobject_cast<QMenuBar*>(w)) {
            for (QAction* menu : bar->actions())
                tally.Add(menu->text(), "menu " + menu->text().toStdString());
        }
    }
    tally.Clashes(scope);
    for (QMenu* menu : window.findChildren<QMenu*>()) {
        for (QAction* action : menu->actions()) {
            if (action->isSeparator() || action->text().isEmpty()) continue;
            tally.Add(action->text(), "entry " + Described(action));
            // Hidden entries too: they show when the configuration or a link asks for them.
            if (!MnemonicOf(action->text()))
                tally.problems.push_back(
                    Joined({scope, ", menu ", Described(menu), ": entry ", Described(action), " \"",
                            action->text().toStdString(), "\" has no mnemonic"}));
        }
        tally.Clashes(Joined({scope, ", menu ", Described(menu)}));
    }
    return tally.problems;
}

void ExpectNamedAndReachable(QWidget& window) {
    for (const std::string& control : UnnamedControls(window))
        ADD_FAILURE() << gui_test::WindowName(window) << ": " << control << " has no accessible name";
    for (const std::string& problem : MnemonicProblems(window)) ADD_FAILURE() << problem;
}

class EveryControl : public ::testing::TestWithParam<const char*> {};

TEST_P(EveryControl, HasANameAndNoTwoShareAMnemonic) {
    const QLocale locale(QString::fromLatin1(GetParam()));
    const QtTranslations translations(locale);
    if (locale.language() != QLocale::English) {
        ASSERT_TRUE(translations.Translated()) << GetParam();
    }
    Rig rig;
    gui_test::ShowEveryRuntimeControl(rig.Config());
    SetupWindow form(*rig.App, Rig::Services());
    form.SetDialogs(SetupDialogTable());
    gui_test::EveryWindow every = gui_test::BuildEveryWindow(*rig.App, form);
    HelpWindow help;
    ExpectNamedAndReachable(form);
    ExpectNamedAndReachable(help);
    for (QWidget* window : every.Dialogs()) ExpectNamedAndReachable(*window);
}

INSTANTIATE_TEST_SUITE_P(InEachLanguage, EveryControl, ::testing::Values("en_US", "de_DE"));

// The walk finds what it is for: a box without a caption, and a letter taken twice.
TEST(EveryControl, TheWalkFindsAnUnnamedBoxAndAClash) {
    QDialog dialog;
    dialog.setObjectName("Probe");
    auto* box = new QLineEdit(&dialog);
    box->setObjectName("Nameless");
    auto* first = new QPushButton("&Apply", &dialog);
    auto* second = new QPushButton("&Again", &dialog);
    (void)first;
    (void)second;
    auto* label = new QLabel("&Label", &dialog);
    label->setObjectName("Dead");
    const std::vector<std::string> unnamed = UnnamedControls(dialog);
    ASSERT_EQ(unnamed.size(), 1u);
    EXPECT_EQ(unnamed[0], "Nameless (QLineEdit)");
    const std::vector<std::string> problems = MnemonicProblems(dialog);
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_NE(problems[0].find("has a mnemonic but no buddy"), std::string::npos) << problems[0];
    EXPECT_NE(problems[1].find("Alt+A is taken by"), std::string::npos) << problems[1];
    label->setBuddy(box);
    EXPECT_TRUE(UnnamedControls(dialog).empty());
}

// A menu entry without a mnemonic is found, a hidden one too; a separator is not an entry.
TEST(EveryControl, TheWalkFindsAMenuEntryWithoutAMnemonic) {
    QWidget window;
    window.setObjectName("Probe");
    auto* menu = new QMenu(&window);
    menu->setObjectName("ProbeMenu");
    menu->addAction("&Reached")->setObjectName("Reached");
    menu->addSeparator();
    QAction* hidden = menu->addAction("Hidden Topic...");
    hidden->setObjectName("Hidden");
    hidden->setVisible(false);
    const std::vector<std::string> problems = MnemonicProblems(window);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("Hidden (QAction) \"Hidden Topic...\" has no mnemonic"), std::string::npos)
        << problems[0];
}

}  // namespace
}  // namespace tessaron
