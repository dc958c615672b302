#include "platform/wayland/wlr_window_system.h"

#include <wayland-client.h>

#include <QCoreApplication>
#include <QTimer>
#include <algorithm>

#include "config/text_codec.h"
#include "platform/qt/program_launch.h"
#include "platform/wayland/wayland_connection.h"
#include "wlr-foreign-toplevel-management-unstable-v1-client.h"

namespace tessaron {

struct WlrWindowSystem::Toplevel {
    WlrWindowSystem* Owner = nullptr;
    uint64_t* Activations = nullptr;  // the owner's count of activations
    WindowId Id = 0;
    zwlr_foreign_toplevel_handle_v1* Handle = nullptr;
    std::string Title, AppId;
    bool Activated = false, Minimized = false;
    // The values of the events since the last done, which applies them together.
    std::string PendingTitle, PendingAppId;
    bool PendingActivated = false, PendingMinimized = false;
    bool Complete = false;  // its first done has arrived
    bool Closed = false;
    uint64_t LastActive = 0;
};

namespace {

using Toplevel = WlrWindowSystem::Toplevel;

void OnTitle(void* data, zwlr_foreign_toplevel_handle_v1*, const char* title) {
    static_cast<Toplevel*>(data)->PendingTitle = title;
}
void OnAppId(void* data, zwlr_foreign_toplevel_handle_v1*, const char* appId) {
    static_cast<Toplevel*>(data)->PendingAppId = appId;
}
void OnOutputEnter(void*, zwlr_foreign_toplevel_handle_v1*, wl_output*) {}
void OnOutputLeave(void*, zwlr_foreign_toplevel_handle_v1*, wl_output*) {}
void OnState(void* data, zwlr_foreign_toplevel_handle_v1*, wl_array* states) {
    auto* t = static_cast<Toplevel*>(data);
    t->PendingActivated = t->PendingMinimized = false;
    const auto* values = static_cast<const uint32_t*>(states->data);
    for (size_t i = 0; i < states->size / sizeof(uint32_t); ++i) {
        if (values[i] == ZWLR_FOREIGN_TOPLEVEL_HANDLE_V1_STATE_ACTIVATED) t->PendingActivated = true;
        if (values[i] == ZWLR_FOREIGN_TOPLEVEL_HANDLE_V1_STATE_MINIMIZED) t->PendingMinimized = true;
    }
}
void OnDone(void* data, zwlr_foreign_toplevel_handle_v1*) {
    auto* t = static_cast<Toplevel*>(data);
    t->Title = t->PendingTitle;
    t->AppId = t->PendingAppId;
    const bool becameActive = t->PendingActivated && (!t->Activated || !t->Complete);
    if (becameActive) t->LastActive = ++*t->Activations;
    t->Activated = t->PendingActivated;
    t->Minimized = t->PendingMinimized;
    t->Complete = true;
    if (becameActive) t->Owner->BecameActive(*t);
}
void OnClosed(void* data, zwlr_foreign_toplevel_handle_v1*) { static_cast<Toplevel*>(data)->Closed = true; }
void OnParent(void*, zwlr_foreign_toplevel_handle_v1*, zwlr_foreign_toplevel_handle_v1*) {}

const zwlr_foreign_toplevel_handle_v1_listener HandleListener = {
    OnTitle, OnAppId, OnOutputEnter, OnOutputLeave, OnState, OnDone, OnClosed, OnParent,
};
const zwlr_foreign_toplevel_manager_v1_listener ManagerListener = {
    &WlrWindowSystem::OnToplevel,
    &WlrWindowSystem::OnFinished,
};

}  // namespace

WlrWindowSystem::WlrWindowSystem(WaylandConnection& connection) : connection_(connection) {}

std::unique_ptr<WlrWindowSystem> WlrWindowSystem::Create(WaylandConnection& connection, std::string& error) {
    auto* manager = static_cast<zwlr_foreign_toplevel_manager_v1*>(
        connection.Bind(&zwlr_foreign_toplevel_manager_v1_interface, 3));
    if (!manager) {
        error = "the compositor offers no list of windows (zwlr_foreign_toplevel_manager_v1)";
        return nullptr;
    }
    std::unique_ptr<WlrWindowSystem> windows(new WlrWindowSystem(connection));
    windows->manager_ = manager;
    zwlr_foreign_toplevel_manager_v1_add_listener(manager, &ManagerListener, windows.get());
    // The windows that exist now, with their details.
    connection.Roundtrip();
    connection.Roundtrip();
    return windows;
}

WlrWindowSystem::~WlrWindowSystem() {
    for (auto& [id, t] : toplevels_) zwlr_foreign_toplevel_handle_v1_destroy(t->Handle);
    // The manager is destroyed here rather than on its `finished`, which would come after this
    // object (its listener's data) has gone; the compositor's late events for it are dropped.
    if (manager_) {
        zwlr_foreign_toplevel_manager_v1_stop(manager_);
        zwlr_foreign_toplevel_manager_v1_destroy(manager_);
    }
    connection_.Flush();
}

void WlrWindowSystem::OnToplevel(void* data, zwlr_foreign_toplevel_manager_v1*,
                                 zwlr_foreign_toplevel_handle_v1* handle) {
    auto* self = static_cast<WlrWindowSystem*>(data);
    auto t = std::make_unique<Toplevel>();
    t->Owner = self;
    t->Activations = &self->activations_;
    t->Id = self->nextId_++;
    t->Handle = handle;
    zwlr_foreign_toplevel_handle_v1_add_listener(handle, &HandleListener, t.get());
    self->toplevels_.emplace(t->Id, std::move(t));
}

void WlrWindowSystem::OnFinished(void* data, zwlr_foreign_toplevel_manager_v1* manager) {
    auto* self = static_cast<WlrWindowSystem*>(data);
    zwlr_foreign_toplevel_manager_v1_destroy(manager);
    self->manager_ = nullptr;
}

WlrWindowSystem::Toplevel* WlrWindowSystem::Find(WindowId window) {
    const auto found = toplevels_.find(window);
    if (found == toplevels_.end() || !found->second->Complete || found->second->Closed) return nullptr;
    return found->second.get();
}

std::vector<WindowId> WlrWindowSystem::TopLevelWindows() {
    connection_.DispatchPending();
    // Closed windows are forgotten here, between two searches, never while one runs.
    for (auto it = toplevels_.begin(); it != toplevels_.end();) {
        if (it->second->Closed) {
            zwlr_foreign_toplevel_handle_v1_destroy(it->second->Handle);
            it = toplevels_.erase(it);
        } else {
            ++it;
        }
    }
    std::vector<const Toplevel*> listed;
    for (const auto& [id, t] : toplevels_)
        if (t->Complete) listed.push_back(t.get());
    std::stable_sort(listed.begin(), listed.end(), [](const Toplevel* a, const Toplevel* b) {
        if (a->Activated != b->Activated) return a->Activated;
        if (a->LastActive != b->LastActive) return a->LastActive > b->LastActive;
        return a->Id > b->Id;  // the newer window first
    });
    std::vector<WindowId> ids;
    ids.reserve(listed.size());
    for (const Toplevel* t : listed) ids.push_back(t->Id);
    return ids;
}

std::string WlrWindowSystem::WindowTitle(WindowId window) {
    const Toplevel* t = Find(window);
    return t ? Utf8ToCp1252(t->Title) : std::string();
}

std::string WlrWindowSystem::AppId(WindowId window) {
    const Toplevel* t = Find(window);
    return t ? t->AppId : std::string();
}

WindowId WlrWindowSystem::ForegroundWindow() {
    connection_.DispatchPending();
    const Toplevel* front = nullptr;
    for (const auto& [id, t] : toplevels_)
        if (t->Complete && !t->Closed && t->Activated && (!front || t->LastActive > front->LastActive))
            front = t.get();
    return front ? front->Id : 0;
}

bool WlrWindowSystem::HasKeyboardFocus(WindowId window) {
    connection_.Roundtrip();
    const Toplevel* t = Find(window);
    return t && t->Activated && ForegroundWindow() == window;
}

bool WlrWindowSystem::Activate(WindowId window) {
    const Toplevel* t = Find(window);
    if (!t || !connection_.Seat()) return false;
    zwlr_foreign_toplevel_handle_v1_activate(t->Handle, connection_.Seat());
    return connection_.Flush();
}

bool WlrWindowSystem::IsMinimized(WindowId window) {
    const Toplevel* t = Find(window);
    return t && t->Minimized;
}

void WlrWindowSystem::Restore(WindowId window) {
    if (const Toplevel* t = Find(window)) {
        zwlr_foreign_toplevel_handle_v1_unset_minimized(t->Handle);
        connection_.Flush();
    }
}

void WlrWindowSystem::Show(WindowId window) {
    if (const Toplevel* t = Find(window); t && t->Minimized) Restore(window);
}

void WlrWindowSystem::Minimize(WindowId window) {
    if (const Toplevel* t = Find(window)) {
        zwlr_foreign_toplevel_handle_v1_set_minimized(t->Handle);
        connection_.Flush();
    }
}

LaunchResult WlrWindowSystem::Launch(const std::string& commandLine) { return LaunchProgram(commandLine); }

bool WlrWindowSystem::PickWindow(std::function<void(WindowId window)> picked) {
    if (!manager_ || !connection_.Seat() || !QCoreApplication::instance()) return false;
    CancelPick();
    pickFrom_ = ForegroundWindow();
    pick_ = std::move(picked);
    return true;
}

void WlrWindowSystem::CancelPick() {
    pick_ = nullptr;
    ++*pickRound_;
}

void WlrWindowSystem::BecameActive(const Toplevel& toplevel) {
    if (!pick_ || toplevel.Id == pickFrom_) return;
    // The answer comes later, outside the compositor's event: the caller may ask us anything.
    std::function<void(WindowId)> picked = std::move(pick_);
    pick_ = nullptr;
    const WindowId window = toplevel.Id;
    const std::weak_ptr<uint64_t> round = pickRound_;
    const uint64_t asked = *pickRound_;
    QTimer::singleShot(0, QCoreApplication::instance(), [picked, window, round, asked] {
        if (const auto alive = round.lock(); alive && *alive == asked) picked(window);
    });
    // The focus goes back to the window that had it when the pick began.
    if (pickFrom_ != 0 && Find(pickFrom_)) Activate(pickFrom_);
}

}  // namespace tessaron
