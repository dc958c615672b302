// What the activated session shows: the runtime window's captions, boxes and menu states.
// The GUI implements it with the runtime window; headless mode without a display; tests fake it.
// Controls are built by the implementation from the configuration; this port only carries
// the changes the session makes while it runs.
#pragma once

#include <string>

#include "transfer/delivery_ports.h"

namespace tessaron {

class RuntimeView : public RecordView {
public:
    // RecordView: field boxes 1..NumFields and the record number box `RecordNumber`.

    // The window caption (also the notification icon's tool tip).
    virtual void SetCaption(const std::string& caption) = 0;
    // `SuspendMenu` caption: "&Suspend Tessaron" or "Re&sume Tessaron".
    virtual void SetSuspendMenuCaption(const std::string& caption) = 0;
    // `Resume1` ("Resume For &One Record") shown only while suspended.
    virtual void SetResumeOneVisible(bool visible) = 0;
    // `TOutCtrl`: "Disable &Timed Output" / "Enable &Timed Output"; hidden when the interval
    // is 0 at activation.
    virtual void SetTimedOutputMenuCaption(const std::string& caption) = 0;
    virtual void SetTimedOutputMenuVisible(bool visible) = 0;
    virtual void SetTimedOutputMenuEnabled(bool enabled) = 0;
    // The port went away or came back: `brief` for a status line ("Device lost at 14:03:22"),
    // `line` the whole story ("COM1: device lost at 14:03:22: /dev/ttyUSB0 has gone away; ...")
    // for a window without one to print.
    virtual void ShowPortStatus(const std::string& brief, const std::string& line) {
        (void)brief;
        (void)line;
    }
    // Any other state that lasts until it is told again (a keystroke target not found, found
    // again): shown as the port's state is.
    virtual void ShowStatus(const std::string& brief, const std::string& line) {
        ShowPortStatus(brief, line);
    }
    // The `DateTime` box.
    virtual void SetDateTimeText(const std::string& text) = 0;

    virtual bool IsMinimized() = 0;
    virtual void Minimize() = 0;
    // Show in the normal state without activating ("{APPNORMAL}").
    virtual void ShowNormalNoActivate() {}
    // Window position in twips; false when it cannot be told.
    virtual bool WindowPosition(int& leftTwips, int& topTwips) = 0;
    virtual void MoveWindow(int leftTwips, int topTwips) = 0;
    virtual void SetTopmost(bool topmost) { (void)topmost; }
    // Notification-area icon with a tool tip of at most 63 characters.
    virtual void AddNotificationIcon(const std::string& toolTip) { (void)toolTip; }
    virtual void RemoveNotificationIcon() {}

    // "{CONFIG(" has read another configuration and the session is about to activate it:
    // build the controls afresh for it (the old ones may be on the call stack).
    virtual void RebuildControls() {}

    // Asks the window to close. The window's close handling must then call
    // RuntimeSession::Unload() once (immediately or from the event loop).
    virtual void CloseWindow() = 0;
};

}  // namespace tessaron
