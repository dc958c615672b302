// The German windows: every text a window shows in English comes out in German (no tr() left
// out, none looked up under a context of the wrong name), and the core's messages reach the
// user's language through the translator port, with their values in place.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <map>
#include <string>
#include <vector>

#include "gui/every_window.h"
#include "gui_test_support.h"
#include "platform/qt/qt_translations.h"
#include "setup/record_editor.h"
#include "setup/setup_outcome.h"

namespace tessaron {
namespace {

using gui_test::Rig;

// The English texts that the German translation keeps as they are ("&OK", "MQTT"), as
// patterns ("Version %1" keeps "Version 0.1.0").
std::vector<QRegularExpression> KeptAsTheyAre() {
    QFile file(QStringLiteral(TESSARON_SOURCE_DIR "/translations/tessaron_de.ts"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    std::vector<QRegularExpression> kept;
    QString source;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        if (xml.name() == QLatin1String("source")) {
            // A CR is a <byte/> element: skipped, as no text compared here holds one.
            source = xml.readElementText(QXmlStreamReader::SkipChildElements);
        } else if (xml.name() == QLatin1String("translation") &&
                   xml.readElementText(QXmlStreamReader::SkipChildElements) == source) {
            QString pattern = QRegularExpression::escape(source);
            pattern.replace(QRegularExpression(QStringLiteral("\\\\?%\\d")), QStringLiteral(".*"));
            kept.emplace_back(QRegularExpression::anchoredPattern(pattern));
        }
    }
    EXPECT_FALSE(kept.empty());
    return kept;
}

bool Kept(const std::vector<QRegularExpression>& kept, const QString& text) {
    for (const QRegularExpression& pattern : kept)
        if (pattern.match(text).hasMatch()) return true;
    return false;
}

// Every text of the windows a user reads, by where it is shown.
std::map<std::string, QString> ShownTexts(QWidget& window) {
    std::map<std::string, QString> texts;
    const std::string at = gui_test::WindowName(window);
    texts[at + " title"] = window.windowTitle();
    int n = 0;
    for (QObject* object : window.findChildren<QObject*>()) {
        const std::string where = at + " #" + std::to_string(n++) + " " + object->metaObject()->className() +
                                  " " + object->objectName().toStdString();
        if (auto* action = qobject_cast<QAction*>(object)) {
            texts[where + " text"] = action->text();
            continue;
        }
        auto* w = qobject_cast<QWidget*>(object);
        if (!w) continue;
        if (auto* label = qobject_cast<QLabel*>(w)) texts[where + " text"] = label->text();
        if (auto* button = qobject_cast<QAbstractButton*>(w)) texts[where + " text"] = button->text();
        if (auto* group = qobject_cast<QGroupBox*>(w)) texts[where + " title"] = group->title();
        if (auto* box = qobject_cast<QLineEdit*>(w)) texts[where + " placeholder"] = box->placeholderText();
        texts[where + " tooltip"] = w->toolTip();
        texts[where + " name"] = w->accessibleName();
        texts[where + " description"] = w->accessibleDescription();
    }
    return texts;
}

std::map<std::string, QString> EveryText() {
    Rig rig;
    gui_test::ShowEveryRuntimeControl(rig.Config());
    SetupWindow form(*rig.App, Rig::Services());
    form.SetDialogs(SetupDialogTable());
    gui_test::EveryWindow every = gui_test::BuildEveryWindow(*rig.App, form);
    gui_test::LoadEveryWindow(every);
    HelpWindow help;
    std::map<std::string, QString> texts = ShownTexts(form);
    texts.merge(ShownTexts(help));
    for (QWidget* window : every.Dialogs()) texts.merge(ShownTexts(*window));
    return texts;
}

// A text of words: numbers, device names and "DTR~" are the same in every language.
bool HasWords(const QString& text) { return text.contains(QRegularExpression(QStringLiteral("[a-z]{3}"))); }

TEST(GermanWindows, ShowNoEnglishTextOfTheirOwn) {
    const std::map<std::string, QString> english = EveryText();
    std::map<std::string, QString> german;
    {
        const QtTranslations translations(QLocale(QLocale::German, QLocale::Germany));
        ASSERT_TRUE(translations.Translated());
        german = EveryText();
    }
    ASSERT_EQ(german.size(), english.size());
    const std::vector<QRegularExpression> kept = KeptAsTheyAre();
    // The program's name, and the captions of the runtime window's string buttons, which the
    // configuration holds ("String2" until the user names it).
    const QRegularExpression notTranslated(QStringLiteral("^(Tessaron|Tare|String\\d+)$"));
    int compared = 0;
    for (const auto& [where, text] : english) {
        if (!HasWords(text)) continue;
        ++compared;
        const QString shown = german.at(where);
        if (shown == text && !Kept(kept, text) && !notTranslated.match(text).hasMatch())
            ADD_FAILURE() << where << " is still English: \"" << text.toStdString() << "\"";
    }
    EXPECT_GT(compared, 300);
}

// The core's texts go through the translator port: a refusal of the record editor, built of a
// translated text and the values it names, and the engine's reason in it.
TEST(GermanWindows, TheCoresMessagesComeInGermanWithTheirValues) {
    const SetupOutcome english = CheckMathExpression("x*1000", 2);
    const QtTranslations translations(QLocale(QLocale::German, QLocale::Germany));
    const SetupOutcome german = CheckMathExpression("x*1000", 2);
    EXPECT_EQ(english.Text,
              "The math expression of field 2 cannot be evaluated:\rx*1000\r\runknown name 'x': a field is "
              "written Field(1)");
    EXPECT_EQ(
        german.Text,
        "Der Rechenausdruck von Feld 2 kann nicht ausgewertet werden:\rx*1000\r\runbekannter Name 'x': ein "
        "Feld wird Field(1) geschrieben");
    EXPECT_EQ(german.Title, "Fehler im Rechenausdruck");
}

}  // namespace
}  // namespace tessaron
