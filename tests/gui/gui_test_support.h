// What the window tests share: the program-wide state on fakes, a private folder, files,
// screenshots and a way to let the runtime window tick.
#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QTest>
#include <QWidget>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "app/desktop/desktop_services.h"
#include "config/config_file.h"
#include "fakes/fake_clock.h"
#include "fakes/fake_serial_device.h"
#include "fakes/fake_settings_store.h"
#include "fakes/fake_sound.h"
#include "fakes/fake_user_prompts.h"
#include "gui/windows/runtime_window.h"
#include "gui/windows/setup_window.h"
#include "runtime/application.h"
#include "support/temp_folder.h"

namespace tessaron::gui_test {

class NoWaitPump : public EventPump {
public:
    void ProcessEvents() override { QCoreApplication::processEvents(); }
    void WaitMs(uint32_t) override { QCoreApplication::processEvents(); }
};

using TempFolder = test_support::TempFolder;

// The ports and the Application, with the serial device of the caller's choice.
struct Rig {
    FakeUserPrompts Prompts;
    FakeClock Time;
    FakeSound Beeper;
    FakeSettingsStore Settings;
    NoWaitPump Pump;
    FakeSerialDevice FakeDevice;
    std::unique_ptr<Application> App;
    TempFolder Folder;

    explicit Rig(SerialDevice* device = nullptr) {
        App = std::make_unique<Application>(PlatformPorts{Prompts, Time, Beeper, Settings, Pump},
                                            device ? *device : static_cast<SerialDevice&>(FakeDevice));
    }

    Configuration& Config() { return App->Config(); }

    // A current-format file written from a configuration the test shapes.
    std::string WriteConfig(const std::string& name, const std::function<void(Configuration&)>& shape = {}) {
        Configuration c;
        if (shape) shape(c);
        c.ConfigFileName = Folder.File(name);
        FakeUserPrompts quiet;
        WriteConfigFile(c, ConfigFileEnvironment{quiet});
        return c.ConfigFileName;
    }

    // The desktop's runtime services, minus the notification area (none offscreen): each
    // runtime window shows a station on no backends (nothing outside reaches the items,
    // records are not typed, hot keys do nothing).
    static RuntimeWindowServices Services() {
        RuntimeWindowServices services;
        services.StartRun = [](RuntimeWindow& window) -> RuntimeRun& {
            return StartWindowStation(window, {});
        };
        services.TrayAvailable = [] { return false; };
        return services;
    }
};

inline std::string ScreenshotDir() {
    const char* env = getenv("TESSARON_SCREENSHOT_DIR");
    std::string dir = env && *env ? env : std::string(TESSARON_BINARY_DIR) + "/screenshots";
    QDir().mkpath(QString::fromStdString(dir));
    return dir;
}

// Saves the window as <name>.png; true when written.
inline bool SaveScreenshot(QWidget& window, const std::string& name) {
    window.show();
    QCoreApplication::processEvents();
    return window.grab().save(QString::fromStdString(ScreenshotDir() + "/" + name + ".png"));
}

// Ticks the runtime window until the condition holds (at most `ticks` ticks).
inline bool TickUntil(RuntimeWindow& window, const std::function<bool()>& condition, int ticks = 200) {
    for (int i = 0; i < ticks; ++i) {
        if (condition()) return true;
        window.OnTick();
        QCoreApplication::processEvents();
        if (condition()) return true;
        QTest::qWait(5);
    }
    return condition();
}

// Runs deferred deletions (closed windows delete themselves later).
inline void FlushDeletes() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

}  // namespace tessaron::gui_test
