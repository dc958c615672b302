// A dialog that grows while it is shown keeps itself on its screen under openbox: the hot key
// editor, low on the screen, grows by its output box when "Transmit String" is chosen and
// comes up far enough for OK and Cancel to stay on the screen.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "gui/dialogs/hot_key_editor.h"
#include "gui/gui_test_support.h"
#include "gui/widgets/picker_dialogs.h"
#include "window_manager_session.h"
#include "x_session.h"

namespace tessaron {
namespace {

TEST(GrowingDialogUnderOpenbox, TheHotKeyEditorStaysOnTheScreenWhenTransmitStringAddsItsBox) {
    if (!e2e_window::NoWindowManager.empty()) GTEST_SKIP() << e2e_window::NoWindowManager;
    gui_test::Rig rig;
    SetupWindow form(*rig.App, gui_test::Rig::Services());  // it keeps every growing dialog on screen
    PickerDialogs pickers(*rig.App, nullptr);
    HotKeyEditor editor(*rig.App, pickers);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();

    QRect before, after;
    int grownBy = 0;
    QTimer::singleShot(0, &editor, [&] {
        const auto framed = [&] {
            return editor.isVisible() && editor.windowHandle() &&
                   editor.windowHandle()->frameGeometry().top() < editor.geometry().top();
        };
        EXPECT_TRUE(WaitUntil(framed, 30000)) << "openbox did not frame the dialog";
        // Low on the screen, its frame's bottom a few pixels above the screen's bottom edge.
        const QMargins frame = editor.windowHandle()->frameMargins();
        editor.setGeometry(
            QRect(QPoint(200, screen.bottom() - 4 - frame.bottom() - editor.height()), editor.size()));
        EXPECT_TRUE(WaitUntil([&] { return editor.frameGeometry().bottom() > screen.bottom() - 40; }, 10000));
        QTest::qWait(150);
        before = editor.frameGeometry();
        editor.findChild<QListWidget*>("HKActionList")->setCurrentRow(1);  // Transmit String
        EXPECT_TRUE(WaitUntil(
            [&] { return editor.height() > before.height() - frame.top() - frame.bottom(); }, 10000));
        EXPECT_TRUE(WaitUntil([&] { return editor.frameGeometry().bottom() <= screen.bottom(); }, 10000));
        QTest::qWait(300);  // the last configure events
        after = editor.frameGeometry();
        grownBy = after.height() - before.height();
        QGuiApplication::primaryScreen()->grabWindow(0).save(
            QString::fromStdString(gui_test::ScreenshotDir() + "/hot_key_editor_grown_under_openbox.png"));
        editor.reject();
    });
    editor.ShowModal();

    EXPECT_GT(grownBy, 0) << "the output box did not make the dialog grow";
    EXPECT_LE(after.bottom(), screen.bottom());
    EXPECT_GE(after.top(), screen.top());
    EXPECT_EQ(after.left(), before.left());  // moved only as far as it takes: up
    QPushButton* ok = editor.findChild<QPushButton*>("OkButton");
    EXPECT_LE(ok->mapToGlobal(ok->rect().bottomLeft()).y(), screen.bottom());
}

}  // namespace
}  // namespace tessaron
