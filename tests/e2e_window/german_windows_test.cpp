// Every window and dialog in German under a real window manager (openbox on Xvfb, the fonts a
// desktop has): each is shown framed and saved as a screenshot (screenshots/de/), and no
// caption of a label or button is cut off, in German as in English. Windows laid out in
// twips keep their geometry; a caption that needs more room gets it.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTest>
#include <QWindow>
#include <cctype>
#include <memory>
#include <string>
#include <vector>

#include "gui/every_window.h"
#include "gui/gui_test_support.h"
#include "gui/widgets/named_label.h"
#include "platform/qt/qt_translations.h"
#include "platform/qt/qt_user_prompts.h"
#include "setup/record_editor.h"
#include "window_manager_session.h"
#include "x_session.h"

namespace tessaron {
namespace {

using gui_test::Rig;

// The width a caption's text takes in its control: a push button's text and margins (the
// style would give a button 80 pixels at least, text or not), a label's or check box's size.
int NeededWidth(const QWidget& w, const QString& text) {
    if (!qobject_cast<const QPushButton*>(&w)) return w.minimumSizeHint().width();
    const QStyle* style = w.style();
    return w.fontMetrics().horizontalAdvance(WithoutMnemonic(text)) +
           style->pixelMetric(QStyle::PM_ButtonMargin) + 2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth);
}

// The captions of `window` narrower than their text.
std::vector<std::string> CutOffCaptions(QWidget& window) {
    std::vector<std::string> cut;
    for (QWidget* w : window.findChildren<QWidget*>()) {
        if (!w->isVisible() || w->window() != &window) continue;
        QString text;
        if (auto* label = qobject_cast<QLabel*>(w); label && !label->wordWrap()) text = label->text();
        if (auto* button = qobject_cast<QAbstractButton*>(w)) text = button->text();
        if (text.isEmpty() || w->width() >= NeededWidth(*w, text)) continue;
        cut.push_back(w->objectName().toStdString() + " \"" + text.toStdString() + "\" needs " +
                      std::to_string(NeededWidth(*w, text)) + " pixels, has " + std::to_string(w->width()));
    }
    return cut;
}

// Shows `window` under openbox and saves it with its frame as <folder>/<name>.png.
bool ShowAndShoot(QWidget& window, const std::string& folder, const std::string& name) {
    window.show();
    window.raise();
    const bool framed = WaitUntil(
        [&] {
            QCoreApplication::processEvents();
            return window.isVisible() && window.windowHandle() &&
                   window.windowHandle()->frameGeometry().top() < window.geometry().top();
        },
        20000);
    QTest::qWait(150);  // the last configure events of the mapping, and the paint
    const QRect frame =
        window.windowHandle() ? window.windowHandle()->frameGeometry() : window.frameGeometry();
    const QPixmap shot =
        QGuiApplication::primaryScreen()->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height());
    QDir().mkpath(QString::fromStdString(folder));
    return framed && shot.save(QString::fromStdString(folder + "/" + name + ".png"));
}

class EveryWindowUnderOpenbox : public ::testing::TestWithParam<const char*> {};

TEST_P(EveryWindowUnderOpenbox, IsShownWithEveryCaptionWhole) {
    if (!e2e_window::NoWindowManager.empty()) GTEST_SKIP() << e2e_window::NoWindowManager;
    const QLocale locale(QString::fromLatin1(GetParam()));
    const QtTranslations translations(locale);
    // The folder is this test's own: a window gone since the last run leaves no picture behind.
    const std::string folder = gui_test::ScreenshotDir() + "/" + locale.name().left(2).toStdString();
    QDir(QString::fromStdString(folder)).removeRecursively();
    Rig rig;
    gui_test::ShowEveryRuntimeControl(rig.Config());
    SetupWindow form(*rig.App, Rig::Services());
    form.SetDialogs(SetupDialogTable());
    gui_test::EveryWindow every = gui_test::BuildEveryWindow(*rig.App, form);
    gui_test::LoadEveryWindow(every);
    HelpWindow help;
    help.ShowTopic(QStringLiteral("fields.md"));

    std::vector<QWidget*> windows{&form, &help};
    for (QWidget* window : every.Dialogs()) windows.push_back(window);
    int n = 0;
    for (QWidget* window : windows) {
        std::string name = std::to_string(n++) + "_" + gui_test::WindowName(*window);
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        EXPECT_TRUE(ShowAndShoot(*window, folder, name)) << name;
        for (const std::string& cut : CutOffCaptions(*window)) ADD_FAILURE() << name << ": " << cut;
        window->hide();
    }

    // A message of the core and a question with the toolkit's own buttons.
    Message refusal;
    const SetupOutcome refused = CheckMathExpression("x*1000", 1);
    refusal.Text = refused.Text;
    refusal.Title = refused.Title;
    refusal.Icon = refused.Icon;
    auto box = BuildMessageBox(refusal, nullptr);
    EXPECT_TRUE(ShowAndShoot(*box, folder, std::to_string(n++) + "_message"));
    Message question;
    question.Text = "?";
    question.Buttons = MessageButtons::YesNoCancel;
    auto ask = BuildMessageBox(question, nullptr);
    EXPECT_TRUE(ShowAndShoot(*ask, folder, std::to_string(n++) + "_question"));
    if (locale.language() == QLocale::German) {
        bool german = false;
        for (const QAbstractButton* button : ask->findChildren<QAbstractButton*>())
            german = german || button->text().contains(QStringLiteral("Ja"));
        EXPECT_TRUE(german) << "the toolkit's buttons are not German";
    }
}

INSTANTIATE_TEST_SUITE_P(InEachLanguage, EveryWindowUnderOpenbox, ::testing::Values("en_US", "de_DE"));

}  // namespace
}  // namespace tessaron
