#include "platform/x11/x11_window_pick.h"

// Qt before Xlib, whose macros (Bool, Status, None) clash with Qt's names.
#include <QSocketNotifier>
#include <QTimer>
// clang-format off
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/cursorfont.h>
#include <X11/keysym.h>
// clang-format on

#include <vector>

#include "platform/x11/x11_connection.h"

namespace tessaron {

X11WindowPick::X11WindowPick(X11Connection& connection) : x_(connection) {
    notifier_ = std::make_unique<QSocketNotifier>(ConnectionNumber(x_.Dpy()), QSocketNotifier::Read);
    notifier_->setEnabled(false);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, notifier_.get(),
                     [this] { ProcessPending(); });
}

X11WindowPick::~X11WindowPick() {
    Cancel();
    notifier_.reset();
    if (cursor_) XFreeCursor(x_.Dpy(), cursor_);
}

bool X11WindowPick::Start(std::function<void(WindowId window)> done) {
    Cancel();
    // Presses and keys left over from a pick before are no part of this one.
    XEvent stale;
    while (XCheckMaskEvent(x_.Dpy(), ButtonPressMask | ButtonReleaseMask | KeyPressMask | KeyReleaseMask,
                           &stale)) {
    }
    if (!cursor_) cursor_ = XCreateFontCursor(x_.Dpy(), XC_crosshair);
    const int pointer = XGrabPointer(x_.Dpy(), x_.Root(), False, ButtonPressMask | ButtonReleaseMask,
                                     GrabModeAsync, GrabModeAsync, None, cursor_, CurrentTime);
    if (pointer != GrabSuccess) return false;
    // Without the keyboard Esc cannot cancel; the other mouse buttons still do.
    XGrabKeyboard(x_.Dpy(), x_.Root(), False, GrabModeAsync, GrabModeAsync, CurrentTime);
    XFlush(x_.Dpy());
    done_ = std::move(done);
    pressed_ = 0;
    pressedFirst_ = false;
    notifier_->setEnabled(true);
    // Events that came in with the replies are in Xlib's queue already, not on the socket.
    QTimer::singleShot(0, notifier_.get(), [this] { ProcessPending(); });
    return true;
}

void X11WindowPick::Release() {
    XUngrabPointer(x_.Dpy(), CurrentTime);
    XUngrabKeyboard(x_.Dpy(), CurrentTime);
    XFlush(x_.Dpy());
    if (notifier_) notifier_->setEnabled(false);
}

void X11WindowPick::Cancel() {
    if (!done_) return;
    done_ = nullptr;
    Release();
}

void X11WindowPick::Finish(WindowId window) {
    std::function<void(WindowId)> done = std::move(done_);
    done_ = nullptr;
    Release();
    if (done) done(window);
}

unsigned long X11WindowPick::ClientWindowOf(unsigned long frame) {
    const ::Atom wmState = x_.Atom("WM_STATE");
    // Breadth first: the client is the first window with WM_STATE below the frame.
    std::vector<::Window> level{frame};
    for (int depth = 0; depth < 8 && !level.empty(); ++depth) {
        std::vector<::Window> next;
        for (::Window w : level) {
            ::Atom type = 0;
            int format = 0;
            unsigned long items = 0, after = 0;
            unsigned char* data = nullptr;
            x_.ClearErrors();
            const int status = XGetWindowProperty(x_.Dpy(), w, wmState, 0, 0, False, AnyPropertyType, &type,
                                                  &format, &items, &after, &data);
            if (data) XFree(data);
            if (x_.Sync() && status == Success && type != None) return w;
            ::Window root = 0, parent = 0;
            ::Window* children = nullptr;
            unsigned int count = 0;
            x_.ClearErrors();
            if (XQueryTree(x_.Dpy(), w, &root, &parent, &children, &count) && x_.Sync())
                next.insert(next.end(), children, children + count);
            if (children) XFree(children);
        }
        level = std::move(next);
    }
    return frame;
}

void X11WindowPick::ProcessPending() {
    while (done_ && XPending(x_.Dpy()) > 0) {
        XEvent event;
        XNextEvent(x_.Dpy(), &event);
        switch (event.type) {
            case ButtonPress:
                if (!pressed_ && !pressedFirst_) {
                    pressedFirst_ = event.xbutton.button == Button1;
                    pressed_ = event.xbutton.subwindow;
                }
                break;
            case ButtonRelease: {
                // The window is taken at the release, so the click reaches no program.
                if (!pressedFirst_) {
                    Finish(0);
                    return;
                }
                const unsigned long frame = pressed_;
                Finish(frame == None ? 0 : ClientWindowOf(frame));
                return;
            }
            case KeyPress:
                if (XLookupKeysym(&event.xkey, 0) == XK_Escape) {
                    Finish(0);
                    return;
                }
                break;
            default:
                break;
        }
    }
}

}  // namespace tessaron
