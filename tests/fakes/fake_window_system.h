// WindowSystem over a list of windows (topmost first) that the test arranges. Activation
// moves a window to the top and gives it the foreground (and so the keyboard focus), at once or,
// like a real window manager, some rounds of the event loop later (RunEventLoopRound); every
// call is recorded.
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
    int Searches = 0;                // calls of TopLevelWindows
    // Tells whether the kept target is gone or has another title, as a desktop with window
    // events does; false: like one without, the target is searched for at every record.
    bool TellsTargetChanges = true;
    int ActivationLagRounds = 0;              // rounds of the event loop before an activation takes effect
    std::vector<WindowId> ForegroundChanges;  // every window that became the foreground, in order

    std::vector<WindowId> TopLevelWindows() override {
        ++Searches;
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
        if (ActivationLagRounds > 0)
            pending_.push_back({id, ActivationLagRounds});
        else
            BringToTop(id);
        return true;
    }
    // What the window manager does in one round of the event loop: carries out the
    // activations whose time has come, in the order they were asked for.
    void RunEventLoopRound() {
        std::vector<Pending> waiting;
        for (Pending& p : pending_)
            if (--p.Rounds <= 0)
                BringToTop(p.Id);
            else
                waiting.push_back(p);
        pending_ = waiting;
    }
    // Another program takes the foreground (not recorded as a call).
    void BringToTop(WindowId id) {
        const auto it =
            std::find_if(Windows.begin(), Windows.end(), [&](const Window& w) { return w.Id == id; });
        if (it == Windows.end()) return;
        std::rotate(Windows.begin(), it, it + 1);
        if (Foreground != id) ForegroundChanges.push_back(id);
        Foreground = id;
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
    void KeepTarget(WindowId id, const std::string& title) override {
        kept_ = id;
        keptTitle_ = title;
    }
    bool TargetUnchanged(WindowId id) override {
        const Window* w = Find(id);
        return TellsTargetChanges && id == kept_ && w && w->Title == keptTitle_;
    }
    LaunchResult Launch(const std::string& commandLine) override {
        Calls.push_back("Launch " + commandLine);
        if (NextLaunch.Started && OnLaunch) OnLaunch();
        return NextLaunch;
    }

    // Picking: whether it can be done, and the pick waiting for the test to end it
    // (FinishPick).
    bool Pickable = false;
    std::function<void(WindowId)> PendingPick;
    bool CanPickWindow() override { return Pickable; }
    bool PickWindow(std::function<void(WindowId)> picked) override {
        Calls.push_back("PickWindow");
        if (!Pickable) return false;
        PendingPick = std::move(picked);
        return true;
    }
    void CancelPick() override {
        Calls.push_back("CancelPick");
        PendingPick = nullptr;
    }
    // The user clicked `id` (0: cancelled).
    void FinishPick(WindowId id) {
        auto picked = std::move(PendingPick);
        PendingPick = nullptr;
        if (picked) picked(id);
    }

    Window* Find(WindowId id) {
        for (Window& w : Windows)
            if (w.Id == id) return &w;
        return nullptr;
    }

private:
    WindowId kept_ = 0;
    std::string keptTitle_;
    struct Pending {
        WindowId Id;
        int Rounds;
    };
    std::vector<Pending> pending_;
};

}  // namespace tessaron
