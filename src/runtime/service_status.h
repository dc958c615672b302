// What the service manager hears of a run: ready once the port is open and the tick runs,
// a status line with the port's state, the number of records and the time of the last one
// and, with a readings database, its state (at most once a second, and at once when the port
// or the database changes), the watchdog from the tick, and reloading / stopping. It hears
// records and the port state as an outlet.
//
//   ServiceStatus service(manager, clock, [&] { return "COM1 (/dev/ttyUSB0)"; });
//   session.AddOutlet(service);
//   session.Activate();
//   service.Activated();
//   ... after every tick: wake the tick again within service.Tick(!session.InTick()) ms
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "ports/clock.h"
#include "runtime/service_manager.h"
#include "transfer/outlet.h"

namespace tessaron {

class ServiceStatus : public RecordOutlet {
public:
    // Status lines are sent at most this often while records keep coming.
    static constexpr uint32_t StatusIntervalMs = 1000;

    // port: the COM name and its device as the status line names them, asked for each line
    // (a reload may open another port).
    ServiceStatus(ServiceManager& manager, Clock& clock, std::function<std::string()> port)
        : manager_(manager), clock_(clock), port_(std::move(port)) {}

    // The session was activated (at the start and after each reload); the next tick with the
    // port open says the run is ready.
    void Activated();
    // The configuration is about to be read again.
    void Reloading();
    // The run is ending.
    void Stopping();

    // After a tick. tickRan: the tick ran to its end (not one skipped inside a tick that is
    // still waiting), so the watchdog is told it is alive. Returns within how many ms the
    // next tick is needed (a watchdog period half over, a status line held back); 0: none.
    uint32_t Tick(bool tickRan);

    // RecordOutlet.
    void RecordDelivered(const DeliveredRecord& record) override;
    void PortStateChanged(PortState state) override;
    bool HearsBoxes() const override { return false; }
    // The readings database's state (connecting, connected, away; "off" or empty: none).
    void DatabaseStateChanged(const std::string& state);

    // "COM1 (/dev/ttyUSB0) open; 12 records, the last at 2026-12-18 15:04:05", and with a
    // database "; database connected".
    std::string Text() const;
    uint64_t Records() const { return records_; }

private:
    ServiceManager& manager_;
    Clock& clock_;
    std::function<std::string()> port_;
    PortState state_ = PortState::Closed;
    std::string database_;
    uint64_t records_ = 0;
    std::optional<LocalDateTime> last_;
    bool readyDue_ = false;   // Activated: READY=1 at the next tick
    bool reloading_ = false;  // READY=1 ends the reload whatever the port's state
    bool readySent_ = false;
    bool changed_ = false;      // the status line differs from the one sent
    bool portChanged_ = false;  // ... in the port's state: sent without waiting
    std::optional<uint32_t> statusSentAt_;
    std::optional<uint32_t> aliveSentAt_;
};

}  // namespace tessaron
