// The runtime window in Send Keystrokes mode, activated again and again under openbox: it comes
// back where it was saved, and never with its title bar off the screen.
#include <gtest/gtest.h>

#include <QAction>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <string>
#include <vector>

#include "app/desktop/desktop_services.h"
#include "gui/gui_test_support.h"
#include "window_manager_session.h"
#include "x_session.h"

namespace tessaron {
namespace {

using gui_test::Rig;

constexpr const char* PositionKey = "Tessaron - COM1";

struct Activation {
    QRect Client;  // where the window's client area stood
    QRect Frame;   // and its frame, title bar included
    std::string SavedLeft, SavedTop;
};

class WindowUnderOpenbox : public ::testing::Test {
protected:
    void SetUp() override {
        if (!e2e_window::NoWindowManager.empty()) GTEST_SKIP() << e2e_window::NoWindowManager;
        form = std::make_unique<SetupWindow>(*rig.App, desktop.Services(Rig::Services()));
        form->SetShowSplash(false);
        form->Start("");
        rig.Config().TransferMode = 0;  // Send Keystrokes
        rig.Config().KeyAppTitle = "no such window";
    }
    void TearDown() override {
        form.reset();
        gui_test::FlushDeletes();
    }

    void StorePosition(const char* left, const char* top) {
        rig.Settings.SaveSetting(PositionKey, "Settings", "MainLeft", left);
        rig.Settings.SaveSetting(PositionKey, "Settings", "MainTop", top);
    }

    // One Test Mode activation, ended by Quit once openbox has framed the window.
    Activation ActivateAndQuit() {
        Activation seen;
        form->ActivateTestMode();
        RuntimeWindow* window = form->Runtime();
        EXPECT_NE(window, nullptr);
        if (!window) return seen;
        EXPECT_FALSE(window->ActivationRefused());
        // The frame as openbox last told it (_NET_FRAME_EXTENTS), through the native window: the
        // widget's frameGeometry() keeps the margins of its last configure, often none at all.
        const auto frame = [&] {
            return window->windowHandle() ? window->windowHandle()->frameGeometry() : window->geometry();
        };
        const bool framed =
            WaitUntil([&] { return window->isVisible() && frame().top() < window->geometry().top(); },
                      30000);  // generous for a loaded machine; the wait ends as soon as it is framed
        EXPECT_TRUE(framed) << "openbox did not frame the runtime window";
        QTest::qWait(150);  // the last configure events of the mapping
        seen.Client = window->geometry();
        seen.Frame = frame();
        window->findChild<QAction*>("ExitMenu")->trigger();
        EXPECT_TRUE(WaitUntil(
            [&] {
                gui_test::FlushDeletes();
                return form->Runtime() == nullptr;
            },
            5000));
        seen.SavedLeft = rig.Settings.GetSetting(PositionKey, "Settings", "MainLeft", "none");
        seen.SavedTop = rig.Settings.GetSetting(PositionKey, "Settings", "MainTop", "none");
        return seen;
    }

    Rig rig;
    DesktopRuntimeServices desktop{*rig.App};
    std::unique_ptr<SetupWindow> form;
};

TEST_F(WindowUnderOpenbox, EveryActivationRestoresTheWindowWhereTheLastOneSavedIt) {
    StorePosition("705", "705");  // 47 pixels from the left and the top
    std::vector<Activation> runs;
    runs.reserve(5);
    for (int run = 0; run < 5; ++run) runs.push_back(ActivateAndQuit());
    for (size_t i = 0; i < runs.size(); ++i) {
        EXPECT_EQ(runs[i].Client.topLeft(), QPoint(47, 47)) << "activation " << i + 1;
        EXPECT_EQ(runs[i].SavedLeft, "705") << "activation " << i + 1;
        EXPECT_EQ(runs[i].SavedTop, "705") << "activation " << i + 1;
        EXPECT_GE(runs[i].Frame.top(), 0) << "activation " << i + 1;
    }
}

TEST_F(WindowUnderOpenbox, APositionWithTheTitleBarOffTheScreenIsBroughtBack) {
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const std::pair<const char*, const char*> stored[] = {
        {"705", "-480"}, {"-30000", "705"}, {"705", "60000"}};
    for (const auto& [left, top] : stored) {
        StorePosition(left, top);
        const Activation seen = ActivateAndQuit();
        EXPECT_TRUE(screen.contains(seen.Frame)) << left << "," << top;
        // What is saved now comes back the same next time.
        const Activation again = ActivateAndQuit();
        EXPECT_EQ(again.Client, seen.Client) << left << "," << top;
        EXPECT_EQ(again.SavedTop, seen.SavedTop) << left << "," << top;
    }
}

}  // namespace
}  // namespace tessaron
