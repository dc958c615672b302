// One Xlib connection of our own, with X errors on it recorded instead of ending the program.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

// Xlib's own name for Display, declared here so that the header needs no Xlib.
typedef struct _XDisplay Display;  // NOLINT(bugprone-reserved-identifier)

namespace tessaron {

class X11Connection {
public:
    // Opens the display named by DISPLAY; nullptr with `error` set when that fails.
    static std::unique_ptr<X11Connection> Open(std::string& error);
    ~X11Connection();
    X11Connection(const X11Connection&) = delete;
    X11Connection& operator=(const X11Connection&) = delete;

    Display* Dpy() const { return display_; }
    unsigned long Root() const { return root_; }
    unsigned long Atom(const char* name);

    // Error trapping: ClearErrors(), the requests, then Sync() tells whether one failed.
    void ClearErrors();
    bool Sync();  // false when an X error arrived since ClearErrors()
    // Called by the process-wide error handler.
    void RecordError(int code) { lastError_ = code; }

private:
    explicit X11Connection(Display* display);
    Display* display_;
    unsigned long root_;
    int lastError_ = 0;
};

}  // namespace tessaron
