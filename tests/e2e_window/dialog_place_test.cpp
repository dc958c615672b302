// A setup dialog shown again under openbox comes back where it was, not one title bar lower.
#include <gtest/gtest.h>

#include <QTest>
#include <QTimer>
#include <QWindow>
#include <string>
#include <vector>

#include "gui/dialogs/port_settings_dialog.h"
#include "gui/gui_test_support.h"
#include "window_manager_session.h"
#include "x_session.h"

namespace tessaron {
namespace {

std::string Text(const QRect& r) {
    return std::to_string(r.width()) + "x" + std::to_string(r.height()) + "+" + std::to_string(r.x()) + "+" +
           std::to_string(r.y());
}

TEST(DialogUnderOpenbox, ASetupDialogShownAgainComesBackWhereItWas) {
    if (!e2e_window::NoWindowManager.empty()) GTEST_SKIP() << e2e_window::NoWindowManager;
    gui_test::Rig rig;
    PortSettingsDialog dialog(*rig.App);
    std::vector<QRect> shown;
    for (int run = 0; run < 3; ++run) {
        QTimer::singleShot(0, &dialog, [&] {
            const auto framed = [&] {
                return dialog.isVisible() && dialog.windowHandle() &&
                       dialog.windowHandle()->frameGeometry().top() < dialog.geometry().top();
            };
            EXPECT_TRUE(WaitUntil(framed, 30000)) << "openbox did not frame the dialog";
            QTest::qWait(150);  // the last configure events of the mapping
            shown.push_back(dialog.geometry());
            dialog.reject();
        });
        dialog.ShowModal();
    }
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(Text(shown[1]), Text(shown[0]));
    EXPECT_EQ(Text(shown[2]), Text(shown[0]));
}

}  // namespace
}  // namespace tessaron
