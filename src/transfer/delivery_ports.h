// What delivering a record needs from the rest of the program: the runtime window's boxes,
// the keystroke transfer, the execute client of the data exchange, and the session's
// suspend/reset controls. The runtime and the platform implement these; tests fake them.
#pragma once

#include <functional>
#include <string>

#include "engine/field_table.h"

namespace tessaron {

class DeliveryTrouble;

// The runtime window's field boxes (1..NumFields) and its record number box.
// In DDE Server mode setting a field box's text is what updates the data-exchange items.
class RecordView {
public:
    virtual ~RecordView() = default;
    // Replaces the whole text of field box i (1-based).
    virtual void SetFieldText(int i, const std::string& text) = 0;
    virtual std::string RecordNumberText() = 0;
    virtual void SetRecordNumberText(const std::string& text) = 0;
    // False while nothing shows the boxes and nothing hears what they show (no window, and
    // no outlet that listens to them): delivery then gives them no texts and counts the
    // records on its own (Dispatcher::RecordNumberShown keeps it told of the box).
    virtual bool BoxesWatched() { return true; }
};

// The keystroke transfer of one record: find, activate or start the target, build the
// record's macro (BuildRecordMacro, transfer/record_macro.h), empty slots 1..NumFields + 1
// and type the macro unless the runtime window is in the foreground.
class KeystrokeTransfer {
public:
    // Where the transfer tells of a state that lasts (the target window not found, found
    // again): `brief` for a status line, `line` the whole story for a window without one.
    using Notice = std::function<void(const std::string& brief, const std::string& line)>;

    virtual ~KeystrokeTransfer() = default;
    virtual void TransferRecord(FieldTable& fields) = 0;
    // At every activation: takes the copy of KeyAppCommand used to start the target.
    virtual void Activate() {}
    // Told of every record that cannot be typed and of every record typed whole; null: nobody.
    virtual void SetTrouble(DeliveryTrouble* trouble) { (void)trouble; }
    // An empty notice: such states are not told.
    // By value: a transfer keeps the notice.
    // NOLINTNEXTLINE(performance-unnecessary-value-param)
    virtual void SetNotice(Notice /*notice*/) {}
};

// The execute client that sends DdeCommand to DdeCmdApp/DdeCmdTopic after each record in
// DDE Server mode. It keeps at most one conversation; the target closing it clears it.
class DdeCommandClient {
public:
    virtual ~DdeCommandClient() = default;
    // True while a conversation with the target is open.
    virtual bool IsConnected() = 0;
    // Opens a conversation with application/topic; true on success (false leaves none).
    virtual bool Connect(const std::string& application, const std::string& topic) = 0;
    // Sends the command on the open conversation; does nothing without one or when empty.
    virtual void Execute(const std::string& command) = 0;
};

// Hears when delivering runs into trouble and when the trouble is over: a log file that cannot
// be written, keystrokes that cannot reach their window. Told from within delivery, so it
// must not wait for anything; every hook defaults to doing nothing.
class DeliveryTrouble {
public:
    virtual ~DeliveryTrouble() = default;
    // Writing to the log file failed; `description` is the system's reason.
    virtual void LogFailed(const std::string& fileName, const std::string& description) {
        (void)fileName;
        (void)description;
    }
    // The records of a tick have been written to the log file.
    virtual void LogWritten(const std::string& fileName) { (void)fileName; }
    // A record could not be typed into its window; `message` is what the user is told.
    virtual void KeystrokesFailed(const std::string& message) { (void)message; }
    // A record has been typed whole into its window.
    virtual void KeystrokesTyped() {}
};

// What delivery and the log error handling need from the runtime session.
class AcquisitionControl {
public:
    virtual ~AcquisitionControl() = default;
    virtual bool IsSuspended() = 0;
    // Suspends when running, resumes when suspended.
    virtual void SuspendToggle() = 0;
    // The runtime window's reset (purge, framing reset, fields and record number emptied...).
    virtual void Reset() = 0;
    // The "suspend after record" flag set by "Resume For &One Record".
    virtual bool SuspendAfterRecord() = 0;
    virtual void ClearSuspendAfterRecord() = 0;
};

}  // namespace tessaron
