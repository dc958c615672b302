// WindowSystem on KDE Plasma through KWin's scripting over the session bus: a script of ours,
// loaded at start, tells every window (id, caption, class, minimized) and every change of
// the active window by calling back an object this program serves on the bus; activating and
// minimizing are short scripts of their own. KWin's window ids are checked to be the UUIDs it
// gives before any goes into a script.
#pragma once

#include <QObject>
#include <QString>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/wayland/wayland_window_system.h"

namespace tessaron {

// The object KWin's script calls (interface org.tessaron.KWinWindows).
class KwinWindowReports : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.tessaron.KWinWindows")
public:
    struct Entry {
        QString KwinId;
        std::string Title;  // UTF-8
        std::string AppId;
        bool Minimized = false;
        uint64_t LastActive = 0;
    };
    std::map<WindowId, Entry> Windows;
    WindowId Active = 0;
    bool Listed = false;
    WindowId IdOf(const QString& kwinId);

public slots:
    void Window(const QString& id, const QString& caption, const QString& appId, bool minimized, bool active);
    void Removed(const QString& id);
    void Activated(const QString& id);
    void ListDone();

private:
    WindowId next_ = 1;
    uint64_t activations_ = 0;
};

class KwinWindowSystem : public WaylandWindowSystem {
public:
    // nullptr with `error` set when KWin's scripting cannot be reached on the session bus.
    static std::unique_ptr<KwinWindowSystem> Create(std::string& error);
    // Unloads the script.
    ~KwinWindowSystem() override;

    std::vector<WindowId> TopLevelWindows() override;
    std::string WindowTitle(WindowId window) override;
    WindowId ForegroundWindow() override;
    bool HasKeyboardFocus(WindowId window) override;
    bool Activate(WindowId window) override;
    bool IsMinimized(WindowId window) override;
    void Restore(WindowId window) override;
    void Show(WindowId window) override;
    void Minimize(WindowId window) override;
    LaunchResult Launch(const std::string& commandLine) override;
    std::string AppId(WindowId window) override;

private:
    KwinWindowSystem() = default;
    // Delivers the reports KWin has sent meanwhile.
    void TakeReports();
    bool RunOnWindow(WindowId window, const QString& statement);

    std::unique_ptr<KwinWindowReports> reports_;
    QString objectPath_;
    QString watcherPlugin_;
};

// Whether a KWin window id may go into a script: a UUID, with or without braces.
bool IsKwinWindowId(const QString& id);
// Loads and runs a KWin script; the plugin name to unload it with, empty on failure.
QString RunKwinScript(const QString& source, const QString& pluginName, std::string& error);
void UnloadKwinScript(const QString& pluginName);

}  // namespace tessaron
