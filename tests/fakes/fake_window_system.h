// WindowSystem over a list of windows (topmost first) that the test arranges. Activation
// moves a window to the top and gives it the foreground; every call is recorded.
#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "transfer/keystrokes/window_system.h"

namespace tessaron {

class FakeWindowSystem : public WindowSystem {
public:
    struct Window {
        WindowId Id;
        std::string Title;
        bool Minimized = false;
    };

    std::vector<Window> Windows;  // topmost first
    WindowId Foreground = 0;
    bool ActivationWorks = true;  // Activate() takes effect at once
    LaunchResult NextLaunch{true, true, ""};
    std::function<void()> OnLaunch;  // e.g. arrange for the program's window to appear
    std::vector<std::string> Calls;  // "Activate 2", "Restore 2", "Minimize 2", "Launch cmd", ...

    std::vector<WindowId> TopLevelWindows() override {
        std::vector<WindowId> ids;
        for (const Window& w : Windows) ids.push_back(w.Id);
        return ids;
    }
    std::string WindowTitle(WindowId id) override {
        const Window* w = Find(id);
        return w ? w->Title : "";
    }
    WindowId ForegroundWindow() override { return Foreground; }
    bool Activate(WindowId id) override {
        Calls.push_back("Activate " + std::to_string(id));
        if (!ActivationWorks || !Find(id)) return false;
        Foreground = id;
        const auto it =
            std::find_if(Windows.begin(), Windows.end(), [&](const Window& w) { return w.Id == id; });
        std::rotate(Windows.begin(), it, it + 1);
        return true;
    }
    bool IsMinimized(WindowId id) override {
        const Window* w = Find(id);
        return w && w->Minimized;
    }
    void Restore(WindowId id) override {
        Calls.push_back("Restore " + std::to_string(id));
        if (Window* w = Find(id)) w->Minimized = false;
    }
    void Show(WindowId id) override { Calls.push_back("Show " + std::to_string(id)); }
    void Minimize(WindowId id) override {
        Calls.push_back("Minimize " + std::to_string(id));
        if (Window* w = Find(id)) w->Minimized = true;
    }
    LaunchResult Launch(const std::string& commandLine) override {
        Calls.push_back("Launch " + commandLine);
        if (NextLaunch.Started && OnLaunch) OnLaunch();
        return NextLaunch;
    }

    Window* Find(WindowId id) {
        for (Window& w : Windows)
            if (w.Id == id) return &w;
        return nullptr;
    }
};

}  // namespace tessaron
