// Follows what the runtime window shows of the records without standing between the session
// and its view: the data-exchange items follow the boxes through it, and so can any other
// publisher of records. Observers join a RuntimeSession with AddRecordObserver.
#pragma once

#include <string>

#include "serial/port_state.h"

namespace tessaron {

// The boxes of the runtime window that show records.
enum class RecordBox { Field, RecordNumber, DateTime };

class RecordObserver {
public:
    virtual ~RecordObserver() = default;
    // A box shows a new text: field box `field` (1..NumFields) for RecordBox::Field; `field`
    // is 0 for the record number (`RecordNumber`) and the date and time (`DateTime`).
    virtual void BoxShown(RecordBox box, int field, const std::string& text) = 0;
    // A record has been delivered: its fields and its number are in the boxes.
    virtual void RecordDelivered() {}
    // The port of the session opened, went away, came back or closed.
    virtual void PortStateChanged(PortState state) { (void)state; }
    // The device went away or came back: `brief` is what the status line shows ("Device lost
    // at 14:03:22"), `line` the whole story ("COM1: device lost at 14:03:22: ...").
    virtual void PortStatusTold(PortState state, const std::string& brief, const std::string& line) {
        (void)state;
        (void)brief;
        (void)line;
    }
};

}  // namespace tessaron
