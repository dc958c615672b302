// An activated runtime window wired as the desktop program wires it (data exchange on the
// session bus, keystrokes on the X display), on the fake ports of the window tests.
#pragma once

#include <gtest/gtest.h>

#include <QMenu>
#include <atomic>
#include <functional>
#include <memory>
#include <string>

#include "app/desktop/desktop_services.h"
#include "gui/gui_test_support.h"
#include "platform_dbus/bus_support.h"
#include "runtime/data_exchange_session.h"

namespace tessaron::gui_dde_test {

using gui_test::FlushDeletes;
using gui_test::Rig;

#define ASSERT_SESSION_BUS()         \
    ASSERT_TRUE(SessionBusPresent()) \
        << "no session bus: run the tests inside dbus-run-session (scripts/test does)"

// A topic no other test (nor another test process) serves at the same time.
inline std::string FreshTopic() {
    static std::atomic<int> next{0};
    return UniqueTopic("GuiDde") + "N" + std::to_string(next++);
}

struct ActiveWindow {
    Rig rig;
    DesktopRuntimeServices desktop{*rig.App};
    std::unique_ptr<SetupWindow> form;
    RuntimeWindow* window = nullptr;

    // `shape` edits the configuration before the activation, `adjust` the window services,
    // `build` what the window's station is built on.
    explicit ActiveWindow(const std::function<void(Configuration&)>& shape = {},
                          ActivationMode mode = ActivationMode::VirtualInstrument,
                          const std::function<void(RuntimeWindowServices&)>& adjust = {},
                          const std::function<void(StationBackends&)>& build = {}) {
        RuntimeWindowServices services = desktop.Services(Rig::Services());
        if (adjust) adjust(services);
        if (build) build(desktop.Backends());
        form = std::make_unique<SetupWindow>(*rig.App, services);
        form->SetShowSplash(false);
        form->Start("");
        // DDE Server mode on a topic of its own unless the test says otherwise.
        rig.Config().TransferMode = 1;
        rig.Config().DdeTopic = FreshTopic();
        if (shape) shape(rig.Config());
        Activate(mode);
    }
    ~ActiveWindow() {
        form.reset();
        FlushDeletes();
    }

    void Activate(ActivationMode mode) {
        if (mode == ActivationMode::VirtualInstrument)
            form->ActivateVirtualInstrumentMode();
        else
            form->ActivateTestMode();
        window = form->Runtime();
    }

    template <typename T>
    T* Find(const QString& name) {
        return window->findChild<T*>(name);
    }
    QAction* Entry(const char* name) { return Find<QAction>(name); }

    // Opens the Edit menu as the user does (its enabling rules run), and closes it again
    // unless asked to keep it open.
    void OpenEditMenu(bool keepOpen = false) {
        QMenu* menu = window->EditMenu();
        menu->popup(window->mapToGlobal(QPoint(10, 10)));
        QCoreApplication::processEvents();
        if (!keepOpen) menu->hide();
    }

    // One record through the virtual input, ticked until the record counter shows it.
    bool Record(const std::string& bytes) {
        const std::string before = window->RecordNumberText();
        rig.App->Serial().AppendVirtualInput(bytes);
        return gui_test::TickUntil(*window, [&] { return window->RecordNumberText() != before; });
    }

    std::string BusName() const { return "org.tessaron.dde.Tessaron." + rig.App->Config().DdeTopic; }
};

}  // namespace tessaron::gui_dde_test
