// The program-wide state: the one configuration, the activation mode, the serial driver with
// its output queue, the field-value table, the decimal separator, the internal clipboard of
// the control-character boxes and the platform's ports.
// main() creates one; tests build their own.
#pragma once

#include <cstdint>
#include <string>

#include "config/configuration.h"
#include "config/modes.h"
#include "engine/expression.h"
#include "engine/field_table.h"
#include "engine/format.h"
#include "ports/clock.h"
#include "ports/event_pump.h"
#include "ports/settings_store.h"
#include "ports/sound.h"
#include "ports/user_prompts.h"
#include "serial/com_port_map.h"
#include "serial/device_watch.h"
#include "serial/serial_device.h"
#include "serial/serial_driver.h"
#include "transfer/keystrokes/window_system.h"

namespace tessaron {

// The platform's implementations of the core's ports; all must outlive the Application.
struct PlatformPorts {
    UserPrompts& Prompts;
    Clock& Time;
    Sound& Beeper;
    SettingsStore& Settings;
    EventPump& Pump;
};

class Application {
public:
    // `device` is the serial device the driver opens; it must outlive the Application.
    Application(const PlatformPorts& ports, SerialDevice& device);
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    Configuration& Config() { return config_; }
    const Configuration& Config() const { return config_; }

    ActivationMode Mode() const { return mode_; }
    void SetMode(ActivationMode mode) { mode_ = mode; }
    bool VirtualInstrument() const { return mode_ == ActivationMode::VirtualInstrument; }

    SerialDriver& Serial() { return serial_; }
    const SerialDriver& Serial() const { return serial_; }
    // COM names to device paths (settings store, --port overrides, defaults).
    ComPortMap& PortMap() { return portMap_; }

    // Watches for a lost device coming back; null: a lost device stays lost.
    void SetDeviceWatch(DeviceWatch* watch) { deviceWatch_ = watch; }
    DeviceWatch* Watch() { return deviceWatch_; }
    // The per-user setting `ReconnectOnDeviceLoss` (application "Tessaron", section "Ports",
    // default on), unless this run said --no-reconnect.
    bool ReconnectOnDeviceLoss();
    void DisableReconnectForRun() { noReconnect_ = true; }

    // The desktop's windows for the setup dialogs (Pick Window...); null: there is no desktop
    // to ask. Must outlive the Application.
    void SetDesktopWindows(WindowSystem* windows) { desktopWindows_ = windows; }
    WindowSystem* DesktopWindows() { return desktopWindows_; }

    FieldTable& Fields() { return fields_; }
    RandomState& Random() { return random_; }

    // The system's decimal separator ("." or ","), determined at start-up. Setting it picks
    // the matching standard locale (FormatLocale::Dot or Comma).
    char DecimalSeparator() const { return locale_.DecimalSeparator; }
    void SetDecimalSeparator(char separator) {
        locale_ = separator == ',' ? FormatLocale::Comma() : FormatLocale::Dot();
    }
    // Locale details for the date/time display and the field formats.
    FormatLocale& Locale() { return locale_; }
    const FormatLocale& Locale() const { return locale_; }

    // The copy buffer every control-character box shares; unlike the system clipboard it keeps
    // NULs. Empty at start; lives as long as the program.
    std::string& InternalClipboard() { return internalClipboard_; }

    UserPrompts& Prompts() { return ports_.Prompts; }
    Clock& Time() { return ports_.Time; }
    Sound& Beeper() { return ports_.Beeper; }
    SettingsStore& Settings() { return ports_.Settings; }
    EventPump& Pump() { return ports_.Pump; }

private:
    PlatformPorts ports_;
    Configuration config_;
    ActivationMode mode_ = ActivationMode::NotActive;
    ComPortMap portMap_;
    SerialDriver serial_;
    FieldTable fields_;
    DeviceWatch* deviceWatch_ = nullptr;
    WindowSystem* desktopWindows_ = nullptr;
    bool noReconnect_ = false;
    RandomState random_;
    FormatLocale locale_ = FormatLocale::Dot();
    std::string internalClipboard_;
};

}  // namespace tessaron
