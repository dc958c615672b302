#include <gtest/gtest.h>

#include <QAction>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QSystemTrayIcon>
#include <algorithm>

#include "fakes/fake_clipboard.h"
#include "gui/twips.h"
#include "gui_test_support.h"

namespace tessaron {
namespace {

using gui_test::FlushDeletes;
using gui_test::Rig;

// The setup window with the runtime window activated in Test Mode on the fake device.
struct Active {
    Rig rig;
    FakeClipboard clip;
    std::unique_ptr<SetupWindow> form;
    RuntimeWindow* window = nullptr;

    explicit Active(const std::function<void(Configuration&)>& shape = {},
                    ActivationMode mode = ActivationMode::Test, bool tray = false) {
        auto services = Rig::Services();
        services.Clip = &clip;
        if (tray) services.TrayAvailable = [] { return true; };
        form = std::make_unique<SetupWindow>(*rig.App, services);
        form->SetShowSplash(false);
        form->Start("");
        if (shape) shape(rig.Config());
        if (mode == ActivationMode::VirtualInstrument)
            form->ActivateVirtualInstrumentMode();
        else
            form->ActivateTestMode();
        window = form->Runtime();
    }
    ~Active() {
        form.reset();
        FlushDeletes();
    }
    template <typename T>
    T* Find(const QString& name) {
        return window->findChild<T*>(name);
    }
};

struct LayoutCase {
    const char* Name;
    int Fields;
    int16_t RuntimeButtons;
    std::vector<int> Strings;  // numbers of the output strings that have text
};

class RuntimeLayoutTest : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(RuntimeLayoutTest, ControlsSitWhereTheLayoutRulesPutThemAndNeverOverlap) {
    const LayoutCase& lc = GetParam();
    Active a([&](Configuration& c) {
        c.NumFields = static_cast<int16_t>(lc.Fields);
        c.RuntimeButtons = lc.RuntimeButtons;
        for (int n : lc.Strings) {
            c.StringText[n] = "S" + std::to_string(n) + "\r";
            c.StringCaption[n] = "Tare " + std::to_string(n);
        }
        c.ShowDateTime = true;
    });
    ASSERT_NE(a.window, nullptr);
    const bool anyButton = lc.RuntimeButtons != 0 || !lc.Strings.empty();
    const int shift = anyButton ? 0 : ButtonColumnWidth;
    const bool twoColumns = lc.Fields > FieldsPerColumn;
    const int boxWidth = twoColumns ? 2540 : 5420;

    for (int i = 1; i <= lc.Fields; ++i) {
        QLineEdit* box = a.Find<QLineEdit>(QString("Field%1").arg(i));
        ASSERT_NE(box, nullptr) << i;
        const int column = (i - 1) / FieldsPerColumn, row = (i - 1) % FieldsPerColumn + 1;
        EXPECT_EQ(box->geometry(), TwipsRect(1725 + column * 2880 - shift, 90 + row * 270, boxWidth, 255))
            << i;
        EXPECT_EQ(box->property("Tag").toString(), QString("Field(%1)").arg(i));
        EXPECT_EQ(a.Find<QLabel>(QString("FieldLabel%1").arg(i))->text(), QString::number(i));
    }
    EXPECT_EQ(a.Find<QLineEdit>(QString("Field%1").arg(lc.Fields + 1)), nullptr);
    EXPECT_EQ(a.Find<QLineEdit>("RecordNumber")->geometry().left(), TwipsToPixels(3600 - shift));
    EXPECT_EQ(a.Find<QLineEdit>("DateTime")->geometry().left(), TwipsToPixels(5355 - shift));

    auto* dtr = a.Find<QPushButton>("DTRToggleButton");
    auto* brk = a.Find<QPushButton>("BreakButton");
    EXPECT_EQ(dtr->isVisibleTo(a.window), (lc.RuntimeButtons & 1) != 0);
    EXPECT_EQ(brk->isVisibleTo(a.window), (lc.RuntimeButtons & 2) != 0);
    if (lc.RuntimeButtons == 3) {
        EXPECT_EQ(dtr->geometry(), TwipsRect(60, 90, 645, 270));
        EXPECT_EQ(brk->geometry(), TwipsRect(705, 90, 645, 270));
    }
    for (int n = 1, k = 0; n <= 20; ++n) {
        auto* button = a.Find<QPushButton>(QString("StringButton%1").arg(n));
        ASSERT_NE(button, nullptr) << n;
        const bool shown = std::find(lc.Strings.begin(), lc.Strings.end(), n) != lc.Strings.end();
        EXPECT_EQ(button->isVisibleTo(a.window), shown) << n;
        if (shown) {
            EXPECT_EQ(button->geometry(), TwipsRect(60, 90 + 270 * ++k, 1290, 270)) << n;
        }
    }

    const int rows = std::min(lc.Fields, FieldsPerColumn);
    const int planned =
        std::max((static_cast<int>(lc.Strings.size()) + 1) * 270 + 950, rows * 270 + 1200) + 100;
    QWidget* area = a.window->centralWidget();
    EXPECT_EQ(area->height(), TwipsToPixels(planned - WindowFrameTwips));
    EXPECT_EQ(area->width(), TwipsToPixels(7495 - shift));

    std::vector<QWidget*> shown;
    for (QWidget* w : area->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (w->isVisibleTo(a.window)) shown.push_back(w);
    for (size_t i = 0; i < shown.size(); ++i) {
        EXPECT_TRUE(area->rect().contains(shown[i]->geometry())) << shown[i]->objectName().toStdString();
        for (size_t j = i + 1; j < shown.size(); ++j)
            EXPECT_FALSE(shown[i]->geometry().intersects(shown[j]->geometry()))
                << shown[i]->objectName().toStdString() << " and " << shown[j]->objectName().toStdString();
    }
    for (int i = 1; i <= lc.Fields; ++i) a.window->SetFieldText(i, std::to_string(1000 + i * 7) + ".25 g");
    a.window->SetRecordNumberText("128");
    a.window->SetDateTimeText("12/18/2026 3:23:14 PM");
    EXPECT_TRUE(gui_test::SaveScreenshot(*a.window, std::string("runtime_") + lc.Name));
}

INSTANTIATE_TEST_SUITE_P(FieldsAndButtons, RuntimeLayoutTest,
                         ::testing::Values(LayoutCase{"1_field_no_buttons", 1, 0, {}},
                                           LayoutCase{"1_field_line_buttons", 1, 3, {}},
                                           LayoutCase{"20_fields_buttons", 20, 1, {1, 2, 5, 9}},
                                           LayoutCase{"20_fields_no_buttons", 20, 0, {}},
                                           LayoutCase{"40_fields_buttons", 40, 2, {1,  2,  3,  4,  5,  6,  7,
                                                                                   8,  9,  10, 11, 12, 13, 14,
                                                                                   15, 16, 17, 18, 19, 20}},
                                           LayoutCase{"40_fields_no_buttons", 40, 0, {}}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(RuntimeWindow, SuspendAndResumeChangeCaptionAndMenu) {
    for (ActivationMode mode : {ActivationMode::Test, ActivationMode::VirtualInstrument}) {
        Active a({}, mode);
        const QString suffix = mode == ActivationMode::VirtualInstrument ? " (Virtual Device)" : "";
        QAction* suspend = a.Find<QAction>("SuspendMenu");
        QAction* resumeOne = a.Find<QAction>("Resume1");
        EXPECT_EQ(a.window->windowTitle(), "Tessaron - COM1" + suffix);
        EXPECT_EQ(suspend->text(), "&Suspend Tessaron");
        EXPECT_FALSE(resumeOne->isVisible());

        suspend->trigger();
        EXPECT_EQ(a.window->windowTitle(), "Tessaron - COM1 (S)" + suffix);
        EXPECT_EQ(suspend->text(), "Re&sume Tessaron");
        EXPECT_TRUE(resumeOne->isVisible());
        EXPECT_TRUE(a.window->Session().IsSuspended());

        resumeOne->trigger();
        EXPECT_EQ(a.window->windowTitle(), "Tessaron - COM1" + suffix);
        EXPECT_FALSE(a.window->Session().IsSuspended());
        EXPECT_TRUE(a.window->Session().SuspendAfterRecord());
    }
}

TEST(RuntimeWindow, ActivatingSuspendedStartsWithTheSuspendedCaption) {
    Active a([](Configuration& c) { c.ActivateSuspended = true; });
    EXPECT_EQ(a.window->windowTitle(), "Tessaron - COM1 (S)");
    EXPECT_TRUE(a.Find<QAction>("Resume1")->isVisible());
}

TEST(RuntimeWindow, TimedOutputEntryIsHiddenWithoutAnInterval) {
    for (int interval : {0, 500}) {
        Active a([&](Configuration& c) {
            c.TimerInterval = interval;
            c.TimerOptions = 1;
        });
        QAction* entry = a.Find<QAction>("TOutCtrl");
        EXPECT_EQ(entry->isVisible(), interval != 0);
        if (interval == 0) continue;
        EXPECT_EQ(entry->text(), "Disable &Timed Output");
        entry->trigger();
        EXPECT_EQ(entry->text(), "Enable &Timed Output");
    }
}

TEST(RuntimeWindow, QuitSavesThePositionOnlyWhenNotMinimized) {
    for (bool minimized : {false, true}) {
        Active a;
        a.window->setGeometry(QRect(QPoint(200, 100), a.window->size()));  // the client area's place
        if (minimized) a.window->showMinimized();
        a.Find<QAction>("ExitMenu")->trigger();
        FlushDeletes();
        const std::string key = "Tessaron - COM1";
        EXPECT_EQ(a.rig.Settings.GetSetting(key, "Settings", "MainLeft", "none"),
                  minimized ? "none" : "3000");
        EXPECT_EQ(a.rig.Settings.GetSetting(key, "Settings", "MainTop", "none"), minimized ? "none" : "1500");
        EXPECT_EQ(a.form->Runtime(), nullptr);
        EXPECT_EQ(a.rig.App->Mode(), ActivationMode::NotActive);
        EXPECT_TRUE(a.form->isVisible());
    }
}

TEST(RuntimeWindow, StoredPositionIsRestoredAtActivation) {
    Active a([](Configuration&) {});
    a.Find<QAction>("ExitMenu")->trigger();
    FlushDeletes();
    a.rig.Settings.SaveSetting("Tessaron - COM1", "Settings", "MainLeft", "1500");
    a.rig.Settings.SaveSetting("Tessaron - COM1", "Settings", "MainTop", "750");
    a.form->ActivateTestMode();
    ASSERT_NE(a.form->Runtime(), nullptr);
    EXPECT_EQ(a.form->Runtime()->geometry().topLeft(), QPoint(100, 50));
}

TEST(RuntimeWindow, APlaceWithTheTitleBarOffEveryScreenIsPulledBackOntoTheScreen) {
    struct Case {
        const char* Left;
        const char* Top;
    };
    const Case cases[] = {{"705", "-480"}, {"-90000", "705"}, {"705", "900000"}, {"-3000", "-3000"}};
    for (const Case& c : cases) {
        Active a;
        a.Find<QAction>("ExitMenu")->trigger();
        FlushDeletes();
        a.rig.Settings.SaveSetting("Tessaron - COM1", "Settings", "MainLeft", c.Left);
        a.rig.Settings.SaveSetting("Tessaron - COM1", "Settings", "MainTop", c.Top);
        a.form->ActivateTestMode();
        ASSERT_NE(a.form->Runtime(), nullptr);
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        RuntimeWindow* window = a.form->Runtime();
        EXPECT_TRUE(screen.contains(window->frameGeometry())) << c.Left << "," << c.Top;
        EXPECT_GT(window->geometry().top(), screen.top())
            << c.Left << "," << c.Top;  // room for the title bar
    }
}

TEST(RuntimeWindow, ItemBoxesTakeNoTypingButKeepTheirMovementKeys) {
    Active a([](Configuration& c) { c.NumFields = 2; });
    a.window->SetFieldText(1, "12.50");
    QLineEdit* box = a.Find<QLineEdit>("Field1");
    box->setFocus();
    box->setCursorPosition(2);

    struct KeyCase {
        Qt::Key Key;
        Qt::KeyboardModifiers Modifiers;
        int CursorAfter;  // -1: unchanged
    };
    const KeyCase cases[] = {
        {Qt::Key_X, Qt::NoModifier, -1},      {Qt::Key_Backspace, Qt::NoModifier, -1},
        {Qt::Key_Delete, Qt::NoModifier, -1}, {Qt::Key_V, Qt::ControlModifier, -1},
        {Qt::Key_Space, Qt::NoModifier, -1},  {Qt::Key_Home, Qt::NoModifier, 0},
        {Qt::Key_Right, Qt::NoModifier, 1},   {Qt::Key_End, Qt::NoModifier, 5},
        {Qt::Key_Left, Qt::NoModifier, 4},    {Qt::Key_A, Qt::ControlModifier, -1},
    };
    for (const KeyCase& kc : cases) {
        const int before = box->cursorPosition();
        QTest::keyClick(box, kc.Key, kc.Modifiers);
        EXPECT_EQ(box->text(), "12.50") << kc.Key;
        EXPECT_EQ(box->cursorPosition(), kc.CursorAfter < 0 ? before : kc.CursorAfter) << kc.Key;
    }
    EXPECT_EQ(a.window->FieldText(1), "12.50");
}

TEST(RuntimeWindow, CopyTakesTheFocusedBoxAndButtonsDisableIt) {
    Active a([](Configuration& c) {
        c.NumFields = 2;
        c.RuntimeButtons = 1;
    });
    a.window->activateWindow();
    a.window->SetFieldText(2, "7.25");
    a.Find<QLineEdit>("Field2")->setFocus();
    QCoreApplication::processEvents();
    QAction* copy = a.Find<QAction>("EditCopy");
    EXPECT_TRUE(copy->isEnabled());
    copy->trigger();
    EXPECT_EQ(a.clip.PlainText, "7.25");

    a.Find<QPushButton>("DTRToggleButton")->setFocus();
    QCoreApplication::processEvents();
    EXPECT_FALSE(copy->isEnabled());
}

TEST(RuntimeWindow, StringButtonQueuesItsText) {
    Active a([](Configuration& c) {
        c.StringText[3] = "TARE\r";
        c.StringCaption[3] = "Tare";
    });
    auto* button = a.Find<QPushButton>("StringButton3");
    EXPECT_EQ(button->text(), "Tare");
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(a.rig.App->Serial().PendingOutput(), "TARE\r");
    a.window->OnTick();
    EXPECT_NE(a.rig.FakeDevice.Written.find("TARE\r"), std::string::npos);
}

// While nothing can happen the tick stops; a user action starts it again, and the ticks that
// follow do what the action asked for and read what waits, then it stops again.
TEST(RuntimeWindow, TickSleepsWhileIdleAndAClickWakesIt) {
    Active a([](Configuration& c) {
        c.StringText[3] = "TARE\r";
        c.StringCaption[3] = "Tare";
    });
    a.window->OnTick();
    EXPECT_FALSE(a.window->TickRunning());
    QTest::mouseClick(a.Find<QPushButton>("StringButton3"), Qt::LeftButton);
    EXPECT_TRUE(a.window->TickRunning());
    a.rig.FakeDevice.Incoming = "1.5\r\n";
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return a.rig.FakeDevice.Written.find("TARE\r") != std::string::npos; }, 2000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return a.window->FieldText(1).find("1.5") == 0; }, 2000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !a.window->TickRunning(); }, 2000));

    a.Find<QAction>("SuspendMenu")->trigger();  // a menu entry, however chosen
    EXPECT_TRUE(a.window->TickRunning());
}

TEST(RuntimeWindow, DroppedInputIsToldInTheCaptionAtMostOncePerSecond) {
    Active a;
    a.rig.FakeDevice.Dropped = 1234;
    a.window->OnTick();
    EXPECT_EQ(a.window->windowTitle(), "Tessaron - COM1 - 1234 received bytes dropped");
    a.rig.FakeDevice.Dropped = 5000;
    a.rig.Time.Advance(950);
    a.window->OnTick();
    EXPECT_EQ(a.window->windowTitle(), "Tessaron - COM1 - 1234 received bytes dropped");
    a.rig.Time.Advance(50);
    a.window->OnTick();
    EXPECT_EQ(a.window->windowTitle(), "Tessaron - COM1 - 5000 received bytes dropped");
    a.Find<QAction>("SuspendMenu")->trigger();
    EXPECT_EQ(a.window->windowTitle(), "Tessaron - COM1 (S) - 5000 received bytes dropped");
}

// A line in the status bar (a broker that cannot be reached, a device gone) sits under the
// controls: the fixed-size window grows by it once instead of covering the last row.
TEST(RuntimeWindow, AStatusLineGrowsTheWindowOnceAndCoversNoControl) {
    Active a;
    a.window->show();
    QCoreApplication::processEvents();
    const int before = a.window->height();
    const std::string line =
        "MQTT: cannot connect to 127.0.0.1:1883: Connection refused; retrying in the background";
    a.window->ShowStatusLine(line, line);
    QCoreApplication::processEvents();
    auto* status = a.Find<QStatusBar>("StatusBar");
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->currentMessage().toStdString(), line);
    EXPECT_EQ(status->toolTip().toStdString(), line);
    const int grown = a.window->height();
    EXPECT_GT(grown, before);
    EXPECT_GE(status->geometry().top(), a.window->centralWidget()->geometry().bottom());
    a.window->ShowStatusLine("MQTT: connected to 127.0.0.1:1883", "");
    QCoreApplication::processEvents();
    EXPECT_EQ(a.window->height(), grown);
}

TEST(RuntimeWindow, MinimizingWithoutANotificationAreaJustMinimizes) {
    Active a;
    a.window->Minimize();
    EXPECT_TRUE(a.window->isMinimized());
    EXPECT_FALSE(a.window->HiddenInTray());
    a.Find<QAction>("mnuOpen")->trigger();
    EXPECT_FALSE(a.window->isMinimized());
    EXPECT_TRUE(a.window->isVisible());
}

TEST(RuntimeWindow, WithANotificationAreaMinimizingHidesAndQuitKeepsTheOldPosition) {
    Active a({}, ActivationMode::Test, true);
    a.window->Minimize();
    EXPECT_TRUE(a.window->HiddenInTray());
    EXPECT_FALSE(a.window->isVisible());
    EXPECT_TRUE(a.window->IsMinimized());
    a.Find<QAction>("mnuOpen")->trigger();
    EXPECT_TRUE(a.window->isVisible());
    EXPECT_FALSE(a.window->IsMinimized());

    a.window->Minimize();
    a.window->OnExit();
    FlushDeletes();
    EXPECT_EQ(a.rig.Settings.GetSetting("Tessaron - COM1", "Settings", "MainLeft", "none"), "none");
    EXPECT_TRUE(a.form->isVisible());
}

TEST(RuntimeWindow, MinimizeOnActivationStartsMinimized) {
    Active a([](Configuration& c) { c.MinimizeOnActivation = true; });
    EXPECT_TRUE(a.window->IsMinimized());
}

// With a notification area only the icon remains, as after a manual minimize: the window is
// hidden, not iconified with a taskbar entry.
TEST(RuntimeWindow, MinimizeOnActivationWithANotificationAreaLeavesOnlyTheIcon) {
    Active a([](Configuration& c) { c.MinimizeOnActivation = true; }, ActivationMode::Test, true);
    EXPECT_TRUE(a.window->HiddenInTray());
    EXPECT_FALSE(a.window->isVisible());
    EXPECT_FALSE(a.window->isMinimized());
    auto* icon = a.Find<QSystemTrayIcon>("NotifyIcon");
    ASSERT_NE(icon, nullptr);
    EXPECT_TRUE(icon->isVisible());
    a.Find<QAction>("mnuOpen")->trigger();
    EXPECT_TRUE(a.window->isVisible());
    EXPECT_FALSE(a.window->IsMinimized());
}

}  // namespace
}  // namespace tessaron
