// Port: an outlet is anything that hears the delivered records (the data-exchange items, a
// message broker, and next a database, a monitor or a plot). Any number are attached to a
// session at once (RuntimeSession::AddOutlet); each hears every record, in order.
//
// Every call comes on the main thread, inside the tick, a read between ticks (a record is
// delivered as soon as its end has arrived) or a command: an outlet returns at once and never
// waits, asks the user or changes the record. Work that may wait (the network, a database)
// goes to the outlet's own thread through a bounded queue.
#pragma once

#include <string>
#include <vector>

#include "ports/clock.h"
#include "serial/port_state.h"

namespace tessaron {

struct DeliveredRecord {
    std::string Number;  // the record number as the runtime window shows it
    LocalDateTime Time;  // when it was delivered
    // Fields 1..NumFields before the transfer translation (8-bit program text).
    std::vector<std::string> Fields;
};

// The boxes of the runtime window that show records.
enum class RecordBox { Field, RecordNumber, DateTime };

class RecordOutlet {
public:
    virtual ~RecordOutlet() = default;
    // A record has been shown and counted. Called before the transfer mode types, logs or
    // executes it, so that no wait of those steps holds the outlets back.
    virtual void RecordDelivered(const DeliveredRecord& record) { (void)record; }
    // The records delivered since the last call are all there are for now: the end of a
    // tick's poll or of a read between ticks (records are delivered as they arrive, one or
    // many at a time). An outlet that writes in batches (one database transaction, one
    // hand-over to its network thread) hands its batch on here. Not called when no record
    // came.
    virtual void EndOfBatch() {}
    // A box shows a new text: field box `field` (1..NumFields, the text after the transfer
    // translation) for RecordBox::Field, `field` 0 for the record number and the date and
    // time. During a delivery the fields come first, then the number, then RecordDelivered;
    // outside one the boxes are emptied (activation, reset, {CLEAR}) and the date and time
    // changes each second.
    virtual void BoxShown(RecordBox box, int field, const std::string& text) {
        (void)box;
        (void)field;
        (void)text;
    }
    // False for an outlet that does not listen to BoxShown now: when no outlet and no window
    // needs the boxes, their texts are not made at all. Asked at every record.
    virtual bool HearsBoxes() const { return true; }
    // Acquisition suspended or resumed.
    virtual void SuspendedChanged(bool suspended) { (void)suspended; }
    // The port opened, went away, came back or closed.
    virtual void PortStateChanged(PortState state) { (void)state; }
    // The device went away or came back: `brief` is what the status line shows ("Device lost
    // at 14:03:22"), `line` the whole story ("COM1: device lost at 14:03:22: ..."). Told after
    // PortStateChanged.
    virtual void PortStatusTold(PortState state, const std::string& brief, const std::string& line) {
        (void)state;
        (void)brief;
        (void)line;
    }
};

}  // namespace tessaron
