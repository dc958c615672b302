#include <gtest/gtest.h>

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>

#include "dde_window_support.h"
#include "fakes/fake_clipboard.h"
#include "platform/qt/qt_clipboard.h"

namespace tessaron {
namespace {

using gui_dde_test::ActiveWindow;

const char* const LinkEntries[] = {"DDEPaste",         "DDEPasteBuffer", "DDERefresh",
                                   "DDERefreshBuffer", "DDEKill",        "DDEKillBuffer"};

struct MenuCase {
    const char* Name;
    std::string ClipboardLink;  // empty: plain text only
    std::string CmdApp, CmdTopic, BufApp, BufTopic;
    bool Expected[6];  // in the order of LinkEntries
};

class EditMenuEnabling : public ::testing::TestWithParam<MenuCase> {};

TEST_P(EditMenuEnabling, EntriesFollowTheClipboardAndTheLinkSettings) {
    const MenuCase& mc = GetParam();
    FakeClipboard clip;
    clip.SetTextAndLink("12.5", mc.ClipboardLink);
    ActiveWindow a(
        [&](Configuration& c) {
            c.CmdLinkApp = mc.CmdApp;
            c.CmdLinkTopic = mc.CmdTopic;
            c.BufLinkApp = mc.BufApp;
            c.BufLinkTopic = mc.BufTopic;
        },
        ActivationMode::VirtualInstrument, [&](RuntimeWindowServices& s) { s.Clip = &clip; });
    ASSERT_NE(a.window, nullptr);
    a.OpenEditMenu();
    for (int i = 0; i < 6; ++i) {
        QAction* entry = a.Entry(LinkEntries[i]);
        ASSERT_NE(entry, nullptr) << LinkEntries[i];
        EXPECT_EQ(entry->isEnabled(), mc.Expected[i]) << LinkEntries[i];
    }
    // No link is made by opening the menu: nothing to terminate.
    EXPECT_FALSE(a.window->DataExchange().Links().Active(LinkKind::Command));
}

INSTANTIATE_TEST_SUITE_P(
    States, EditMenuEnabling,
    ::testing::Values(
        MenuCase{
            "NothingToPasteNoLinkSettings", "", "", "", "", "", {false, false, false, false, false, false}},
        MenuCase{"LinkOnClipboardEnablesBothPastes",
                 "Book1|Sheet1!R1C1",
                 "",
                 "",
                 "",
                 "",
                 {true, true, false, false, false, false}},
        MenuCase{"CommandLinkSettingsEnableItsRefresh",
                 "",
                 "Prog",
                 "Top",
                 "",
                 "",
                 {false, false, true, false, false, false}},
        MenuCase{"BufferNeedsApplicationAndTopic",
                 "",
                 "Prog",
                 "",
                 "BApp",
                 "BTop",
                 {false, false, false, true, false, false}}),
    [](const ::testing::TestParamInfo<MenuCase>& info) { return std::string(info.param.Name); });

struct CopyCase {
    const char* Box;
    const char* Item;
    const char* Text;
};

TEST(EditCopy, PutsTheBoxTextAndItsLinkOnTheSystemClipboard) {
    QtClipboard clip;
    ActiveWindow a(
        [](Configuration& c) {
            c.NumFields = 2;
            c.DdeTopic = "COM1";
            c.ShowDateTime = true;
        },
        ActivationMode::VirtualInstrument, [&](RuntimeWindowServices& s) { s.Clip = &clip; },
        // The link names the topic whether served or not.
        [](StationBackends& b) { b.ExchangeServer = nullptr; });
    ASSERT_NE(a.window, nullptr);
    ASSERT_TRUE(a.Record("12.5\r"));
    a.window->SetDateTimeText("18.12.2026 10:00:00");
    a.window->activateWindow();

    const CopyCase cases[] = {
        {"Field1", "Field(1)", "12.5"},
        {"RecordNumber", "RecordNumber", "1"},
        {"DateTime", "DateTime", "18.12.2026 10:00:00"},
    };
    for (const CopyCase& cc : cases) {
        QGuiApplication::clipboard()->setText("before");
        a.Find<QLineEdit>(cc.Box)->setFocus();
        QCoreApplication::processEvents();
        a.Entry("EditCopy")->trigger();
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        ASSERT_NE(data, nullptr);
        EXPECT_EQ(data->text().toStdString(), cc.Text) << cc.Box;
        EXPECT_EQ(data->data(LinkMimeType).toStdString(), std::string("Tessaron|COM1!") + cc.Item) << cc.Box;
    }
}

TEST(EditCopy, RightClickOnAnItemBoxFocusesItAndOpensTheEditMenuThere) {
    FakeClipboard clip;
    ActiveWindow a([](Configuration& c) { c.NumFields = 3; }, ActivationMode::VirtualInstrument,
                   [&](RuntimeWindowServices& s) { s.Clip = &clip; });
    ASSERT_NE(a.window, nullptr);
    ASSERT_TRUE(a.Record("7.25\r"));
    auto* button = a.Find<QPushButton>("DTRToggleButton");
    auto* box = a.Find<QLineEdit>("Field1");
    a.window->activateWindow();
    button->show();
    button->setFocus();
    QCoreApplication::processEvents();
    EXPECT_FALSE(a.Entry("EditCopy")->isEnabled());

    QTest::mouseClick(box, Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
    QCoreApplication::processEvents();
    QMenu* menu = a.window->EditMenu();
    EXPECT_TRUE(menu->isVisible());
    EXPECT_TRUE(box->hasFocus());
    EXPECT_EQ(box->selectedText(), "7.25");
    EXPECT_TRUE(a.Entry("EditCopy")->isEnabled());
    a.Entry("EditCopy")->trigger();
    menu->hide();
    EXPECT_EQ(clip.PlainText, "7.25");
    EXPECT_EQ(clip.LinkText, "Tessaron|" + a.window->DataExchange().Server().Topic() + "!Field(1)");
}

TEST(EditCopy, ScreenshotOfTheRuntimeWindowWithItsEditMenuOpen) {
    FakeClipboard clip;
    clip.SetTextAndLink("R1C1", "Book1|Sheet1!R1C1");
    ActiveWindow a(
        [](Configuration& c) {
            c.NumFields = 3;
            c.RuntimeButtons = 3;
            c.CmdLinkApp = "Book1";
            c.CmdLinkTopic = "Sheet1";
        },
        ActivationMode::VirtualInstrument, [&](RuntimeWindowServices& s) { s.Clip = &clip; });
    ASSERT_NE(a.window, nullptr);
    ASSERT_TRUE(a.Record("12.5\r"));
    a.window->show();
    a.OpenEditMenu(true);
    QMenu* menu = a.window->EditMenu();
    ASSERT_TRUE(menu->isVisible());

    // The menu is a window of its own: drawn onto the runtime window where it opened.
    const QPixmap windowShot = a.window->grab();
    const QPixmap menuShot = menu->grab();
    const QPoint at = menu->pos() - a.window->mapToGlobal(QPoint(0, 0));
    QPixmap shot(qMax(windowShot.width(), at.x() + menuShot.width()),
                 qMax(windowShot.height(), at.y() + menuShot.height()));
    shot.fill(Qt::white);
    {
        QPainter painter(&shot);
        painter.drawPixmap(0, 0, windowShot);
        painter.drawPixmap(at, menuShot);
    }
    menu->hide();
    EXPECT_TRUE(
        shot.save(QString::fromStdString(gui_test::ScreenshotDir() + "/runtime_window_edit_menu.png")));
}

}  // namespace
}  // namespace tessaron
