// The manual in the program: Help > Index and F1 show it in the help window, every page is
// reachable from its contents and every link leads somewhere, each window's F1 opens a page
// and anchor that exist, the search finds and marks, and F1 in a modal dialog brings the help
// within the dialog's reach.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSet>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTimer>
#include <QUrl>
#include <memory>

#include "gui/dialogs/about_box.h"
#include "gui/dialogs/database_dialog.h"
#include "gui/dialogs/hot_key_picker.h"
#include "gui/dialogs/mqtt_dialog.h"
#include "gui/dialogs/record_definition_editor.h"
#include "gui/dialogs/record_wizard_dialogs.h"
#include "gui/every_window.h"
#include "gui/help/help_topics.h"
#include "gui/help/manual_pages.h"
#include "gui/widgets/ascii_chart.h"
#include "gui/widgets/key_picker.h"
#include "gui/widgets/picker_dialogs.h"
#include "gui/windows/help_window.h"
#include "gui/windows/plot_window.h"
#include "gui/windows/setup_dialog_table.h"
#include "gui_test_support.h"

namespace tessaron {
namespace {

using gui_test::FlushDeletes;
using gui_test::Rig;

// The anchors of a page as the help window gives them.
QStringList AnchorsOf(const QString& page) {
    ManualBrowser browser;
    browser.setSource(ManualUrl(page), QTextDocument::MarkdownResource);
    QStringList anchors = DocumentAnchors(*browser.document());
    anchors.removeDuplicates();
    return anchors;
}

// Every link of a page, as written.
QStringList LinksOf(const QString& page) {
    QTextDocument document;
    document.setMarkdown(ManualPageText(page));
    QStringList links;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isAnchor() && !it.fragment().charFormat().anchorHref().isEmpty())
                links += it.fragment().charFormat().anchorHref();
    links.removeDuplicates();
    return links;
}

TEST(HelpWindow, HelpIndexAndF1ShowTheManualInItsOwnWindow) {
    Rig rig;
    SetupWindow form(*rig.App, Rig::Services());
    form.findChild<QAction*>("HelpIndex")->trigger();
    HelpWindow* help = form.Help();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(help->objectName(), "HelpWindow");
    EXPECT_EQ(help->CurrentPage(), "index.md");
    EXPECT_EQ(help->windowTitle(), "Tessaron Help - Tessaron user manual");
    auto* text = help->findChild<QTextBrowser*>("HelpText");
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(text->isReadOnly());
    // The Markdown shown as text, not as its source.
    EXPECT_TRUE(text->toPlainText().contains("First steps"));
    EXPECT_FALSE(text->toPlainText().contains("](first-steps.md)"));
    auto* contents = help->findChild<QListWidget*>("HelpContents");
    ASSERT_NE(contents, nullptr);
    EXPECT_EQ(contents->count(), ManualContents().size());
    EXPECT_EQ(contents->currentItem()->text(), "Tessaron user manual");
    EXPECT_NE(help->findChild<QLineEdit*>("HelpSearch"), nullptr);

    // A page from the contents, and the window's title follows it.
    const QList<QListWidgetItem*> found = contents->findItems("Math expressions", Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1);
    contents->setCurrentItem(found[0]);
    emit contents->itemClicked(found[0]);
    EXPECT_EQ(help->CurrentPage(), "expressions.md");
    EXPECT_EQ(help->windowTitle(), "Tessaron Help - Math expressions");
    EXPECT_TRUE(gui_test::SaveScreenshot(*help, "help_window"));

    // F1 in the setup window is Help > Index: the same window, back at the index.
    QTest::keyClick(&form, Qt::Key_F1);
    form.HelpIndex();
    EXPECT_EQ(form.Help(), help);
    EXPECT_EQ(help->CurrentPage(), "index.md");
    help->close();
    FlushDeletes();
    EXPECT_EQ(form.Help(), nullptr);
}

TEST(HelpWindow, EveryPageIsInTheContentsAndEveryLinkLeadsToAPageAndAnchorThatExist) {
    const QStringList pages = ManualPages();
    ASSERT_GE(pages.size(), 20);
    const QStringList contents = ManualContents();
    for (const QString& page : pages) EXPECT_TRUE(contents.contains(page)) << page.toStdString();

    for (const QString& page : pages) {
        EXPECT_NE(ManualPageTitle(page), page) << page.toStdString() << " has no heading";
        for (const QString& link : LinksOf(page)) {
            const QUrl url(link);
            if (url.scheme() == "http" || url.scheme() == "https" || url.scheme() == "mailto") continue;
            const std::string where = page.toStdString() + ": " + link.toStdString();
            ASSERT_TRUE(url.scheme().isEmpty()) << where;
            const QString target = url.path().isEmpty() ? page : url.path();
            ASSERT_TRUE(pages.contains(target)) << where << " leads to no page";
            if (url.hasFragment())
                EXPECT_TRUE(AnchorsOf(target).contains(url.fragment())) << where << " leads to no anchor";
        }
    }
}

TEST(HelpWindow, EveryWindowsTopicIsAPageAndAnchorThatExist) {
    for (const HelpTopic& topic : HelpTopics()) {
        const QUrl url = ManualUrl(QString::fromLatin1(topic.Page));
        const QString page = ManualPageOf(url);
        ASSERT_FALSE(ManualPageText(page).isEmpty()) << topic.ObjectName << ": " << topic.Page;
        if (url.hasFragment())
            EXPECT_TRUE(AnchorsOf(page).contains(url.fragment())) << topic.ObjectName << ": " << topic.Page;
    }
}

// F1 in `window` (shown, not modal): the help shows the window's own page, at its anchor.
void ExpectF1OpensItsPage(SetupWindow& form, QWidget& window, QSet<QString>& seen) {
    window.show();
    QApplication::setActiveWindow(&window);
    QApplication::processEvents();
    const QString topic = HelpTopicFor(window);
    QTest::keyClick(&window, Qt::Key_F1);
    HelpWindow* help = form.Help();
    ASSERT_NE(help, nullptr) << window.objectName().toStdString();
    const QUrl url = ManualUrl(topic);
    EXPECT_EQ(help->CurrentPage(), ManualPageOf(url)) << window.objectName().toStdString();
    EXPECT_EQ(help->Browser().source().fragment(), url.fragment()) << window.objectName().toStdString();
    seen.insert(window.objectName() + "/" + window.metaObject()->className());
    window.hide();
}

TEST(HelpWindow, F1InEveryWindowAndDialogOpensItsPage) {
    Rig rig;
    SetupWindow form(*rig.App, Rig::Services());
    form.SetDialogs(SetupDialogTable());
    QSet<QString> seen;

    gui_test::EveryWindow every = gui_test::BuildEveryWindow(*rig.App, form);
    std::vector<std::unique_ptr<QWidget>>& windows = every.Owned;
    for (QWidget* window : every.Dialogs()) ExpectF1OpensItsPage(form, *window, seen);

    // Every topic belongs to a window that exists, and every window above has a topic.
    for (const HelpTopic& topic : HelpTopics()) {
        if (QString(topic.ObjectName) == "MainForm") continue;
        bool found = false;
        for (const QString& s : seen)
            found = found || (s.startsWith(QString(topic.ObjectName) + "/") &&
                              (!topic.ClassName || s.endsWith(QString("/") + topic.ClassName)));
        EXPECT_TRUE(found) << topic.ObjectName << " was not among the windows opened";
    }
    for (auto& window : windows)
        EXPECT_TRUE(window->objectName() == "AboutBox" || HelpTopicFor(*window) != ManualIndexPage)
            << window->objectName().toStdString() << " has no page of its own";
    if (form.Help()) form.Help()->close();
    FlushDeletes();
}

TEST(HelpWindow, SearchKeepsThePagesThatHoldEveryWordAndMarksThem) {
    HelpWindow help;
    help.show();
    auto* search = help.findChild<QLineEdit*>("HelpSearch");
    auto* contents = help.findChild<QListWidget*>("HelpContents");
    auto* result = help.findChild<QLabel*>("HelpSearchResult");
    ASSERT_TRUE(search && contents && result);
    QTest::keyClicks(search, "Field(1) Val");
    int shown = 0;
    for (int row = 0; row < contents->count(); ++row) {
        QListWidgetItem* item = contents->item(row);
        const QString text = QString(ManualPageText(item->data(Qt::UserRole).toString())).toLower();
        const bool holds = text.contains("field(1)") && text.contains("val");
        EXPECT_EQ(!item->isHidden(), holds) << item->text().toStdString();
        shown += holds ? 1 : 0;
    }
    ASSERT_GT(shown, 0);
    EXPECT_FALSE(result->text().isEmpty());

    // Enter goes to the next place: a page that holds the words, the first of them selected.
    QTest::keyClick(search, Qt::Key_Return);
    EXPECT_TRUE(help.Browser().textCursor().selectedText().compare("Field(1)", Qt::CaseInsensitive) == 0)
        << help.Browser().textCursor().selectedText().toStdString();
    EXPECT_FALSE(help.Browser().extraSelections().isEmpty());
    EXPECT_TRUE(gui_test::SaveScreenshot(help, "help_window_search"));

    search->clear();
    for (int row = 0; row < contents->count(); ++row) EXPECT_FALSE(contents->item(row)->isHidden());
    EXPECT_TRUE(result->text().isEmpty());
    EXPECT_TRUE(help.Browser().extraSelections().isEmpty());

    QTest::keyClicks(search, "xyzzy");
    EXPECT_EQ(result->text(), "No page holds these words.");
}

TEST(HelpWindow, F1InAModalDialogBringsTheHelpWithinItsReachAndTheHelpStaysWhenItCloses) {
    Rig rig;
    SetupWindow form(*rig.App, Rig::Services());
    form.SetDialogs(SetupDialogTable());
    form.show();
    bool hosted = false;
    QPointer<HelpWindow> help;
    QTimer::singleShot(0, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        ASSERT_NE(modal, nullptr);
        EXPECT_EQ(modal->objectName(), "PortSetup");
        QApplication::setActiveWindow(modal);
        QTest::keyClick(modal, Qt::Key_F1);
        help = form.Help();
        hosted = help && help->parentWidget() == modal && help->isVisible();
        if (help) EXPECT_EQ(help->CurrentPage(), "port-settings.md");
        modal->close();
    });
    form.findChild<QAction*>("PortSettings")->trigger();
    EXPECT_TRUE(hosted);
    ASSERT_FALSE(help.isNull());
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(help->parentWidget(), nullptr);
    help->close();
    FlushDeletes();
}

}  // namespace
}  // namespace tessaron
