// Pointing at a window under openbox on a private Xvfb: the window clicked (inside openbox's
// frame) is picked with its title, the click reaches no program, and Esc, another button or a
// click on the desktop pick nothing.
#include <gtest/gtest.h>

#include <QMouseEvent>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <optional>
#include <string>

// clang-format off
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
// clang-format on

#include "platform/x11/x11_connection.h"
#include "platform/x11/x11_window_system.h"
#include "window_manager_session.h"
#include "x_session.h"

namespace tessaron {
namespace {

// The user's hand: pointer moves, clicks and keys through XTest on a connection of its own.
class Hand {
public:
    Hand() : display_(XOpenDisplay(nullptr)) {}
    ~Hand() {
        if (display_) XCloseDisplay(display_);
    }
    bool Ok() const { return display_ != nullptr; }
    void Click(int x, int y, unsigned button) {
        XTestFakeMotionEvent(display_, -1, x, y, CurrentTime);
        XTestFakeButtonEvent(display_, button, True, CurrentTime);
        XTestFakeButtonEvent(display_, button, False, CurrentTime);
        XSync(display_, False);
    }
    void Press(unsigned long keysym) {
        const KeyCode code = XKeysymToKeycode(display_, keysym);
        XTestFakeKeyEvent(display_, code, True, CurrentTime);
        XTestFakeKeyEvent(display_, code, False, CurrentTime);
        XSync(display_, False);
    }

private:
    Display* display_;
};

// Counts the mouse presses the window gets.
class Target : public QWidget {
public:
    int Presses = 0;

protected:
    void mousePressEvent(QMouseEvent* event) override {
        ++Presses;
        QWidget::mousePressEvent(event);
    }
};

TEST(WindowPick, TheWindowClickedIsPickedWithItsTitleAndEscAnotherButtonOrTheDesktopPickNothing) {
    if (!e2e_window::NoWindowManager.empty()) GTEST_SKIP() << e2e_window::NoWindowManager;
    Target target;
    target.setWindowTitle("Pick Target - Book1");
    target.setGeometry(300, 300, 320, 200);
    target.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&target));
    ASSERT_TRUE(WaitUntil(
        [&] { return target.windowHandle()->frameGeometry().top() < target.geometry().top(); }, 30000))
        << "openbox did not frame the window";
    QTest::qWait(150);

    std::string error;
    std::unique_ptr<X11Connection> connection = X11Connection::Open(error);
    ASSERT_NE(connection, nullptr) << error;
    X11WindowSystem windows(*connection);
    ASSERT_TRUE(windows.CanPickWindow());
    Hand hand;
    ASSERT_TRUE(hand.Ok());

    const QPoint middle = target.geometry().center();
    struct Case {
        const char* What;
        std::function<void()> Do;
        bool PicksTarget;
    };
    const Case cases[] = {
        {"a click into the window", [&] { hand.Click(middle.x(), middle.y(), Button1); }, true},
        {"a click on the title bar",
         [&] { hand.Click(middle.x(), target.windowHandle()->frameGeometry().top() + 5, Button1); }, true},
        {"Esc", [&] { hand.Press(XK_Escape); }, false},
        {"the right button", [&] { hand.Click(middle.x(), middle.y(), Button3); }, false},
        {"a click on the desktop", [&] { hand.Click(5, 1000, Button1); }, false},
    };
    for (const Case& c : cases) {
        std::optional<WindowId> picked;
        ASSERT_TRUE(windows.PickWindow([&](WindowId window) { picked = window; })) << c.What;
        c.Do();
        ASSERT_TRUE(WaitUntil([&] { return picked.has_value(); }, 10000)) << c.What << ": nothing came back";
        if (c.PicksTarget) {
            EXPECT_EQ(*picked, static_cast<WindowId>(target.winId())) << c.What;
            EXPECT_EQ(windows.WindowTitle(*picked), "Pick Target - Book1") << c.What;
        } else {
            EXPECT_EQ(*picked, 0u) << c.What;
        }
    }
    QTest::qWait(100);
    EXPECT_EQ(target.Presses, 0) << "a click of a pick reached the window";

    // Afterwards the pointer is free again: a click reaches the window.
    hand.Click(middle.x(), middle.y(), Button1);
    EXPECT_TRUE(WaitUntil([&] { return target.Presses > 0; }, 10000));

    // A pick cancelled by the program calls nobody.
    bool called = false;
    ASSERT_TRUE(windows.PickWindow([&](WindowId) { called = true; }));
    windows.CancelPick();
    hand.Click(middle.x(), middle.y(), Button1);
    QTest::qWait(200);
    EXPECT_FALSE(called);
}

}  // namespace
}  // namespace tessaron
