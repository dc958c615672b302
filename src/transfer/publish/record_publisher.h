// Port: somewhere every delivered record is also published (a message broker). Delivery
// hands each record over on the main thread; an implementation queues it and returns at
// once, since the acquisition never waits for the network.
#pragma once

#include <string>
#include <vector>

#include "ports/clock.h"
#include "serial/port_state.h"

namespace tessaron {

struct PublishedRecord {
    std::string Number;               // the record number as the runtime window shows it
    LocalDateTime Time;               // when it was delivered
    std::vector<std::string> Fields;  // field 1..NumFields as delivered (8-bit program text)
};

class RecordPublisher {
public:
    virtual ~RecordPublisher() = default;
    virtual void PublishRecord(const PublishedRecord& record) = 0;
    // Acquisition suspended or resumed.
    virtual void SetSuspended(bool suspended) = 0;
    // The port opened, went away, came back or closed.
    virtual void SetPortState(PortState state) { (void)state; }
};

}  // namespace tessaron
