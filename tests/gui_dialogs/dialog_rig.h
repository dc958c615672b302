// What the dialog tests share: the program-wide state on fakes (the pump and screenshots are the
// window tests' own), typing into a box, and answering a modal dialog once it is up.
#pragma once

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QStyledItemDelegate>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>

#include "fakes/fake_clock.h"
#include "fakes/fake_serial_device.h"
#include "fakes/fake_settings_store.h"
#include "fakes/fake_sound.h"
#include "fakes/fake_user_prompts.h"
#include "gui/gui_test_support.h"
#include "runtime/application.h"

namespace tessaron::dialog_test {

using gui_test::NoWaitPump;
using gui_test::SaveScreenshot;
using gui_test::ScreenshotDir;

struct Rig {
    FakeUserPrompts Prompts;
    FakeClock Time;
    FakeSound Beeper;
    FakeSettingsStore Settings;
    NoWaitPump Pump;
    FakeSerialDevice Device;
    std::unique_ptr<Application> App;

    explicit Rig(SerialDevice* device = nullptr) {
        Time.StepPerReading = 10;  // the DTR pulse busy-waits on the tick count
        App = std::make_unique<Application>(PlatformPorts{Prompts, Time, Beeper, Settings, Pump},
                                            device ? *device : static_cast<SerialDevice&>(Device));
    }
    Configuration& Config() { return App->Config(); }
};

// Shows `window` and gives it the keyboard focus, so that focus moves can be checked.
inline void ShowActive(QWidget& window) {
    window.show();
    window.activateWindow();
    QApplication::setActiveWindow(&window);
    QCoreApplication::processEvents();
}

template <typename T = QWidget>
T* Child(QObject& parent, const char* name) {
    return parent.findChild<T*>(name);
}

// Once a modal dialog is up, runs `answer` on it (which is to close it).
inline void WhenModal(const std::function<void(QWidget&)>& answer) {
    auto* poll = new QTimer;
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, [poll, answer] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            poll->stop();
            poll->deleteLater();
            answer(*modal);
        }
    });
    poll->start();
}

// A double click on row `row` of a list, as the mouse gives it: a click, then the second press.
// Row `row` of `list` as its delegate draws it; empty when the list draws its rows without one.
inline QString ShownRow(QListWidget& list, int row) {
    const QModelIndex index = list.model()->index(row, 0);
    auto* delegate = qobject_cast<QStyledItemDelegate*>(list.itemDelegateForIndex(index));
    if (!delegate) return {};
    return delegate->displayText(index.data(Qt::DisplayRole), QLocale());
}

inline void DoubleClickRow(QListWidget& list, int row) {
    list.scrollToItem(list.item(row));
    const QPoint at = list.visualItemRect(list.item(row)).center();
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, at);
}

// Once the modal dialog named `name` is up (above any other modal one), runs `answer` on it.
inline void WhenModalNamed(const QString& name, const std::function<void(QWidget&)>& answer) {
    auto* poll = new QTimer;
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, [poll, name, answer] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal->objectName() == name) {
            poll->stop();
            poll->deleteLater();
            answer(*modal);
        }
    });
    poll->start();
}

}  // namespace tessaron::dialog_test
