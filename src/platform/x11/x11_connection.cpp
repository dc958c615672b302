#include "platform/x11/x11_connection.h"

#include <X11/Xlib.h>

#include <cstdlib>
#include <mutex>
#include <vector>

namespace tessaron {

namespace {

// Xlib has one error handler per process; errors on our connections are recorded, the others
// go on to the handler that was there before (the toolkit's).
std::mutex handlerMutex;
std::vector<X11Connection*> connections;
std::vector<Display*> displays;
XErrorHandler previousHandler = nullptr;
bool handlerInstalled = false;

int HandleError(Display* display, XErrorEvent* event) {
    for (size_t i = 0; i < displays.size(); ++i)
        if (displays[i] == display) {
            connections[i]->RecordError(event->error_code);
            return 0;
        }
    return previousHandler ? previousHandler(display, event) : 0;
}

}  // namespace

std::unique_ptr<X11Connection> X11Connection::Open(std::string& error) {
    const char* name = std::getenv("DISPLAY");
    if (!name || !*name) {
        error = "Send Keystrokes needs an X display: DISPLAY is not set";
        return nullptr;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        error = std::string("Send Keystrokes needs an X display: cannot open display ") + name;
        return nullptr;
    }
    return std::unique_ptr<X11Connection>(new X11Connection(display));
}

X11Connection::X11Connection(Display* display) : display_(display), root_(DefaultRootWindow(display)) {
    std::lock_guard lock(handlerMutex);
    if (!handlerInstalled) {
        previousHandler = XSetErrorHandler(HandleError);
        handlerInstalled = true;
    }
    connections.push_back(this);
    displays.push_back(display);
}

X11Connection::~X11Connection() {
    XSync(display_, False);
    {
        std::lock_guard lock(handlerMutex);
        for (size_t i = 0; i < connections.size(); ++i)
            if (connections[i] == this) {
                connections.erase(connections.begin() + static_cast<long>(i));
                displays.erase(displays.begin() + static_cast<long>(i));
                break;
            }
    }
    XCloseDisplay(display_);
}

unsigned long X11Connection::Atom(const char* name) { return XInternAtom(display_, name, False); }

void X11Connection::ClearErrors() {
    XSync(display_, False);
    lastError_ = 0;
}

bool X11Connection::Sync() {
    XSync(display_, False);
    return lastError_ == 0;
}

}  // namespace tessaron
