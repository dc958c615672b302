#include "platform/x11/x11_window_system.h"

// Qt before Xlib: Xlib's macros (Bool, Status, None) break Qt's headers.
#include "platform/qt/program_launch.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <chrono>
#include <cstring>

#include "config/text_codec.h"
#include "platform/x11/x11_window_pick.h"

namespace tessaron {

namespace {
constexpr long SourcePager = 2;  // _NET_ACTIVE_WINDOW request from a pager: always honoured
}

X11WindowSystem::X11WindowSystem(X11Connection& connection) : x_(connection) {}
X11WindowSystem::~X11WindowSystem() = default;

bool X11WindowSystem::PickWindow(std::function<void(WindowId window)> picked) {
    if (!pick_) pick_ = std::make_unique<X11WindowPick>(x_);
    return pick_->Start(std::move(picked));
}

void X11WindowSystem::CancelPick() {
    if (pick_) pick_->Cancel();
}

bool X11WindowSystem::ReadProperty(unsigned long window, unsigned long property, unsigned long type,
                                   std::vector<unsigned char>& bytes, int& format, unsigned long& items) {
    ::Atom actualType = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    x_.ClearErrors();
    const int status = XGetWindowProperty(x_.Dpy(), window, property, 0, 1 << 20, False, type, &actualType,
                                          &format, &items, &after, &data);
    const bool ok = x_.Sync() && status == Success && data && actualType != None;
    if (ok) {
        const size_t unit = format == 32 ? sizeof(long) : format == 16 ? sizeof(short) : 1;
        bytes.assign(data, data + items * unit);
    }
    if (data) XFree(data);
    return ok;
}

std::vector<unsigned long> X11WindowSystem::WindowListProperty(unsigned long window, const char* property) {
    std::vector<unsigned char> bytes;
    int format = 0;
    unsigned long items = 0;
    if (!ReadProperty(window, x_.Atom(property), AnyPropertyType, bytes, format, items) || format != 32)
        return {};
    std::vector<unsigned long> list(items);
    for (unsigned long i = 0; i < items; ++i) {
        long value = 0;
        std::memcpy(&value, bytes.data() + i * sizeof(long), sizeof(long));
        list[i] = static_cast<unsigned long>(value);
    }
    return list;
}

bool X11WindowSystem::Supports(const char* hint) {
    const auto now = std::chrono::steady_clock::now();
    if (!supportKnown_ || now - supportAsked_ >= SupportKeptFor) {
        supported_.clear();
        const auto check = WindowListProperty(x_.Root(), "_NET_SUPPORTING_WM_CHECK");
        const auto self = check.empty() || check[0] == 0
                              ? std::vector<unsigned long>{}
                              : WindowListProperty(check[0], "_NET_SUPPORTING_WM_CHECK");
        if (!self.empty() && self[0] == check[0])
            supported_ = WindowListProperty(x_.Root(), "_NET_SUPPORTED");
        supportKnown_ = true;
        supportAsked_ = now;
    }
    const unsigned long atom = x_.Atom(hint);
    return std::find(supported_.begin(), supported_.end(), atom) != supported_.end();
}

std::vector<WindowId> X11WindowSystem::RootChildren() {
    ::Window root = 0, parent = 0;
    ::Window* children = nullptr;
    unsigned int count = 0;
    std::vector<WindowId> windows;
    if (!XQueryTree(x_.Dpy(), x_.Root(), &root, &parent, &children, &count)) return windows;
    // Bottom to top in the reply.
    for (unsigned int i = count; i-- > 0;) {
        XWindowAttributes attributes{};
        x_.ClearErrors();
        const Status status = XGetWindowAttributes(x_.Dpy(), children[i], &attributes);
        if (!x_.Sync() || !status) continue;
        // Menus, tool tips and toolkits' hidden helper windows are not windows a user types into.
        if (attributes.c_class != InputOutput || attributes.override_redirect ||
            attributes.map_state != IsViewable)
            continue;
        windows.push_back(children[i]);
    }
    if (children) XFree(children);
    return windows;
}

std::vector<WindowId> X11WindowSystem::TopLevelWindows() {
    if (Supports("_NET_CLIENT_LIST_STACKING")) {
        const auto list = WindowListProperty(x_.Root(), "_NET_CLIENT_LIST_STACKING");
        return std::vector<WindowId>(list.rbegin(), list.rend());
    }
    if (Supports("_NET_CLIENT_LIST")) {
        const auto list = WindowListProperty(x_.Root(), "_NET_CLIENT_LIST");
        return std::vector<WindowId>(list.rbegin(), list.rend());
    }
    return RootChildren();
}

std::string X11WindowSystem::WindowTitle(WindowId window) {
    std::vector<unsigned char> bytes;
    int format = 0;
    unsigned long items = 0;
    if (ReadProperty(window, x_.Atom("_NET_WM_NAME"), x_.Atom("UTF8_STRING"), bytes, format, items) &&
        format == 8)
        return Utf8ToCp1252(std::string(bytes.begin(), bytes.end()));

    XTextProperty text{};
    x_.ClearErrors();
    const Status status = XGetWMName(x_.Dpy(), window, &text);
    std::string title;
    if (x_.Sync() && status && text.value) {
        if (text.encoding == XA_STRING) {
            // Latin-1: each byte is the code point of the same value.
            title = Utf16ToCp1252(std::u16string(text.value, text.value + text.nitems));
        } else if (text.encoding == x_.Atom("UTF8_STRING")) {
            title = Utf8ToCp1252(std::string(reinterpret_cast<const char*>(text.value), text.nitems));
        } else {
            char** list = nullptr;
            int count = 0;
            if (Xutf8TextPropertyToTextList(x_.Dpy(), &text, &list, &count) >= Success && list) {
                if (count > 0 && list[0]) title = Utf8ToCp1252(list[0]);
                XFreeStringList(list);
            }
        }
    }
    if (text.value) XFree(text.value);
    return title;
}

WindowId X11WindowSystem::ForegroundWindow() {
    if (Supports("_NET_ACTIVE_WINDOW")) {
        const auto active = WindowListProperty(x_.Root(), "_NET_ACTIVE_WINDOW");
        return active.empty() ? 0 : active[0];
    }
    ::Window focus = 0;
    int revert = 0;
    XGetInputFocus(x_.Dpy(), &focus, &revert);
    if (focus == None || focus == PointerRoot) return 0;
    // The focus may be inside a top-level window: climb to the child of the root.
    for (;;) {
        ::Window root = 0, parent = 0;
        ::Window* children = nullptr;
        unsigned int count = 0;
        x_.ClearErrors();
        const Status status = XQueryTree(x_.Dpy(), focus, &root, &parent, &children, &count);
        if (children) XFree(children);
        if (!x_.Sync() || !status) return 0;
        if (parent == root || parent == 0) return focus == root ? 0 : focus;
        focus = parent;
    }
}

bool X11WindowSystem::SelectEvents(WindowId window) {
    long mask = NoEventMask;
    if (window == watched_) mask |= FocusChangeMask | StructureNotifyMask;
    if (window == target_) mask |= StructureNotifyMask | PropertyChangeMask;
    x_.ClearErrors();
    XSelectInput(x_.Dpy(), window, mask);
    return x_.Sync();
}

bool X11WindowSystem::TakeEvents(WindowId window) {
    // What has arrived on the socket, without a round trip.
    XEventsQueued(x_.Dpy(), QueuedAfterReading);
    auto isForWindow = [](Display*, XEvent* event, XPointer arg) -> Bool {
        return event->xany.window == *reinterpret_cast<::Window*>(arg);
    };
    const ::Atom netName = x_.Atom("_NET_WM_NAME");
    ::Window target = window;
    bool focus = false;
    XEvent event;
    while (XCheckIfEvent(x_.Dpy(), &event, isForWindow, reinterpret_cast<XPointer>(&target))) {
        const bool property = event.type == PropertyNotify;
        if (window == target_ &&
            (event.type == DestroyNotify ||
             (property && (event.xproperty.atom == netName || event.xproperty.atom == XA_WM_NAME))))
            targetChanged_ = true;
        // Focus events, and unmapping or destroying (which moves the focus without a focus
        // event to the window); a move or a resize only costs one question more.
        if (!property) focus = true;
    }
    return focus;
}

void X11WindowSystem::KeepTarget(WindowId window, const std::string& title) {
    if (target_ != 0 && target_ != window) {
        const WindowId old = target_;
        target_ = 0;
        SelectEvents(old);
        TakeEvents(old);
    }
    target_ = window;
    targetChanged_ = !SelectEvents(window);  // gone already
    // A title given between the search and the watch is seen here.
    if (!targetChanged_ && WindowTitle(window) != title) targetChanged_ = true;
}

bool X11WindowSystem::TargetUnchanged(WindowId window) {
    if (window == 0 || window != target_ || targetChanged_) return false;
    if (TakeEvents(window) && window == watched_) watchedHasFocus_ = false;
    return !targetChanged_;
}

bool X11WindowSystem::HasKeyboardFocus(WindowId window) {
    if (window == 0) return false;
    if (window != watched_) {
        if (watched_ != 0) {
            const WindowId old = watched_;
            watched_ = 0;
            SelectEvents(old);
            TakeEvents(old);
        }
        watched_ = window;
        watchedHasFocus_ = false;
        if (!SelectEvents(window)) watched_ = 0;  // gone
    }
    // An event for the window (the focus moving away or within it) means asking the server.
    if (TakeEvents(window)) watchedHasFocus_ = false;
    if (watchedHasFocus_ && watched_ == window) return true;
    const bool has = AskKeyboardFocus(window);
    watchedHasFocus_ = has && watched_ == window;
    return has;
}

bool X11WindowSystem::AskKeyboardFocus(WindowId window) {
    ::Window focus = 0;
    int revert = 0;
    XGetInputFocus(x_.Dpy(), &focus, &revert);
    if (focus == window) return true;
    if (focus == None || focus == PointerRoot) return false;
    if (focus == focusChild_ && window == focusTop_) return true;
    for (::Window at = focus;;) {
        ::Window root = 0, parent = 0;
        ::Window* children = nullptr;
        unsigned int count = 0;
        x_.ClearErrors();
        const Status status = XQueryTree(x_.Dpy(), at, &root, &parent, &children, &count);
        if (children) XFree(children);
        if (!x_.Sync() || !status || parent == 0 || parent == root) return false;
        if (parent == window) {
            focusChild_ = focus;
            focusTop_ = window;
            return true;
        }
        at = parent;
    }
}

bool X11WindowSystem::Activate(WindowId window) {
    if (window == 0) return false;
    if (Supports("_NET_ACTIVE_WINDOW")) {
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = window;
        event.xclient.message_type = x_.Atom("_NET_ACTIVE_WINDOW");
        event.xclient.format = 32;
        event.xclient.data.l[0] = SourcePager;
        event.xclient.data.l[1] = CurrentTime;
        x_.ClearErrors();
        XSendEvent(x_.Dpy(), x_.Root(), False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
        return x_.Sync();
    }
    x_.ClearErrors();
    XRaiseWindow(x_.Dpy(), window);
    XSetInputFocus(x_.Dpy(), window, RevertToParent, CurrentTime);
    return x_.Sync();
}

bool X11WindowSystem::IsMinimized(WindowId window) {
    std::vector<unsigned char> bytes;
    int format = 0;
    unsigned long items = 0;
    const unsigned long wmState = x_.Atom("WM_STATE");
    if (ReadProperty(window, wmState, wmState, bytes, format, items) && format == 32 && items >= 1) {
        long state = 0;
        std::memcpy(&state, bytes.data(), sizeof(long));
        if (state == IconicState) return true;
    }
    const auto states = WindowListProperty(window, "_NET_WM_STATE");
    return std::find(states.begin(), states.end(), x_.Atom("_NET_WM_STATE_HIDDEN")) != states.end();
}

void X11WindowSystem::Restore(WindowId window) {
    x_.ClearErrors();
    XMapRaised(x_.Dpy(), window);
    x_.Sync();
}

void X11WindowSystem::Show(WindowId window) {
    x_.ClearErrors();
    XMapWindow(x_.Dpy(), window);
    x_.Sync();
}

void X11WindowSystem::Minimize(WindowId window) {
    x_.ClearErrors();
    XIconifyWindow(x_.Dpy(), window, DefaultScreen(x_.Dpy()));
    x_.Sync();
}

LaunchResult X11WindowSystem::Launch(const std::string& commandLine) { return LaunchProgram(commandLine); }

}  // namespace tessaron
