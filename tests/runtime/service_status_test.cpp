#include "runtime/service_status.h"

#include <gtest/gtest.h>

#include "fakes/fake_clock.h"
#include "fakes/fake_service_manager.h"

namespace tessaron {
namespace {

struct Service {
    FakeClock clock;
    FakeServiceManager manager;
    std::string port = "COM1 (/dev/pts/3)";
    ServiceStatus status{manager, clock, [this] { return port; }};

    Service() { clock.Ticks = 100000; }
    // The notices since the last call.
    std::vector<std::string> Told() { return std::exchange(manager.Notices, {}); }
    void Record(int second) {
        DeliveredRecord record;
        record.Time = {2026, 12, 18, 15, 4, second, 0, 60};
        status.RecordDelivered(record);
    }
};

using Notices = std::vector<std::string>;

TEST(ServiceStatus, ReadyOnceThePortIsOpenAndTheTickRuns) {
    Service s;
    s.status.PortStateChanged(PortState::Lost);
    s.status.Activated();
    EXPECT_EQ(s.status.Tick(true), 0u);
    EXPECT_EQ(s.Told(), Notices{});
    s.status.PortStateChanged(PortState::Open);
    s.status.Tick(true);
    EXPECT_EQ(s.Told(), Notices{"READY=1 STATUS=COM1 (/dev/pts/3) open; no record yet"});
    s.status.Tick(true);
    EXPECT_EQ(s.Told(), Notices{});
}

TEST(ServiceStatus, RecordsAreToldAtMostOnceASecondAndThePortAtOnce) {
    Service s;
    s.status.PortStateChanged(PortState::Open);
    s.port = "COM1 (/dev/ttyUSB0)";
    s.status.Activated();
    s.status.Tick(true);
    s.Told();

    s.Record(5);
    s.clock.Advance(200);
    // Held back: the last line went out 200 ms ago; the tick is wanted when it is due.
    EXPECT_EQ(s.status.Tick(true), 800u);
    EXPECT_EQ(s.Told(), Notices{});
    s.Record(6);
    s.clock.Advance(800);
    EXPECT_EQ(s.status.Tick(true), 0u);
    EXPECT_EQ(s.Told(),
              Notices{"STATUS=COM1 (/dev/ttyUSB0) open; 2 records, the last at 2026-12-18 15:04:06"});

    s.clock.Advance(10);
    s.status.PortStateChanged(PortState::Lost);
    s.status.Tick(true);
    EXPECT_EQ(s.Told(),
              Notices{"STATUS=COM1 (/dev/ttyUSB0) lost; 2 records, the last at 2026-12-18 15:04:06"});
    // Reopening still reads "lost": nothing new to tell.
    s.status.PortStateChanged(PortState::Reopening);
    s.clock.Advance(2000);
    s.status.Tick(true);
    EXPECT_EQ(s.Told(), Notices{});
    s.Record(7);
    s.status.Tick(true);
    EXPECT_EQ(s.status.Text(), "COM1 (/dev/ttyUSB0) lost; 3 records, the last at 2026-12-18 15:04:07");
    EXPECT_EQ(s.Told(), Notices{"STATUS=" + s.status.Text()});
}

TEST(ServiceStatus, TheReadingsDatabaseGoingAwayAndComingBackIsToldAtOnce) {
    Service s;
    s.status.DatabaseStateChanged("off");
    s.status.PortStateChanged(PortState::Open);
    s.status.Activated();
    s.status.Tick(true);
    EXPECT_EQ(s.Told(), Notices{"READY=1 STATUS=COM1 (/dev/pts/3) open; no record yet"});
    s.status.DatabaseStateChanged("connected");
    s.status.Tick(true);
    EXPECT_EQ(s.Told(), Notices{"STATUS=COM1 (/dev/pts/3) open; no record yet; database connected"});
    s.Record(5);
    s.clock.Advance(10);
    s.status.DatabaseStateChanged("away");
    s.status.Tick(true);
    EXPECT_EQ(s.Told(), Notices{"STATUS=COM1 (/dev/pts/3) open; 1 record, the last at 2026-12-18 15:04:05; "
                                "database away"});
    s.status.DatabaseStateChanged("away");
    s.clock.Advance(2000);
    s.status.Tick(true);
    EXPECT_EQ(s.Told(), Notices{});
}

TEST(ServiceStatus, TheWatchdogHearsFromTicksThatRanAtHalfItsPeriod) {
    Service s;
    s.manager.PeriodMs = 1000;
    s.status.PortStateChanged(PortState::Open);
    s.status.Activated();
    EXPECT_EQ(s.status.Tick(true), 500u);
    EXPECT_EQ(s.Told(), (Notices{"READY=1 STATUS=COM1 (/dev/pts/3) open; no record yet", "WATCHDOG=1"}));
    s.clock.Advance(450);
    EXPECT_EQ(s.status.Tick(true), 50u);
    EXPECT_EQ(s.Told(), Notices{});
    // A tick skipped inside one that still waits proves nothing.
    s.clock.Advance(100);
    s.status.Tick(false);
    EXPECT_EQ(s.Told(), Notices{});
    s.status.Tick(true);
    EXPECT_EQ(s.Told(), Notices{"WATCHDOG=1"});
}

TEST(ServiceStatus, WithoutAWatchdogAnIdleRunNeedsNoTick) {
    Service s;
    s.status.PortStateChanged(PortState::Open);
    s.status.Activated();
    EXPECT_EQ(s.status.Tick(true), 0u);
    s.clock.Advance(60000);
    EXPECT_EQ(s.status.Tick(true), 0u);
    EXPECT_EQ(s.Told(), Notices{"READY=1 STATUS=COM1 (/dev/pts/3) open; no record yet"});
}

TEST(ServiceStatus, AReloadIsReadyAgainWhateverBecameOfThePortAndStoppingIsTold) {
    Service s;
    s.status.PortStateChanged(PortState::Open);
    s.status.Activated();
    s.status.Tick(true);
    s.Record(1);
    s.Told();

    s.status.Reloading();
    s.status.PortStateChanged(PortState::Closed);  // the reload closes the port ...
    s.port = "COM2 (/dev/pts/9)";                  // ... and the other one does not open
    s.status.Activated();
    s.status.Tick(true);
    EXPECT_EQ(s.Told(), (Notices{"RELOADING=1",
                                 "READY=1 STATUS=COM2 (/dev/pts/9) closed; 1 record, the last at "
                                 "2026-12-18 15:04:01"}));
    s.status.Stopping();
    EXPECT_EQ(s.Told(), Notices{"STOPPING=1"});
}

}  // namespace
}  // namespace tessaron
