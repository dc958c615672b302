// A private headless sway (WLR_BACKENDS=headless, WLR_RENDERER=pixman) for one test program,
// the programs that run on it, and the event pump and clock the keystroke transfer runs on.
// sway refuses to run as root: then sway and the target programs run as a user of their own
// (found, or created once with useradd); this process and Tessaron reach the compositor
// through the absolute path of its socket.
#pragma once

#include <QProcess>
#include <QStringList>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ports/clock.h"
#include "ports/event_pump.h"
#include "support/temp_folder.h"

namespace tessaron {

class PumpWithHook : public EventPump {
public:
    void ProcessEvents() override;
    void WaitMs(uint32_t ms) override;
    // Runs at the start of every wait: something else happening while the typing yields.
    std::function<void()> OnWait;
};

class MonotonicClock : public Clock {
public:
    uint32_t TickCount() override;
    LocalDateTime Now() override;
};

// Runs `condition` between rounds of the event loop until it holds or `limitMs` passes.
bool WaitFor(const std::function<bool()>& condition, int limitMs);
std::string WholeFile(const std::string& path);

class SwaySession {
public:
    // sway is on the PATH.
    static bool Installed();
    ~SwaySession();

    // Starts sway and points this process' WAYLAND_DISPLAY and SWAYSOCK at it; false with
    // the reason.
    bool Start(std::string& why);
    // A folder the session's user owns, for files the targets write.
    const std::string& Folder() const { return folder_; }
    const std::string& DisplayPath() const { return display_; }
    const std::string& IpcSocket() const { return ipc_; }

    // Starts a program as the session's user with the session's environment plus `env`
    // ("NAME=VALUE"); it ends with the session at the latest.
    QProcess* Run(const QString& program, const QStringList& args, const QStringList& env = {});
    // A sway command over swaymsg; true when sway carried it out.
    bool Command(const std::string& command);
    // The environment a Tessaron of this session runs with (its own runtime folder).
    QProcessEnvironment TessaronEnvironment(const std::string& home) const;

private:
    // Removed after the session's programs have ended (members go after the destructor's body).
    test_support::TempFolder madeFolder_{"tessaron-sway"};
    std::string user_;  // empty: this process' own user
    std::string folder_, display_, ipc_;
    std::vector<std::unique_ptr<QProcess>> processes_;
};

}  // namespace tessaron
