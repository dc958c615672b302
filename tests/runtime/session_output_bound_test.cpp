// The serial output queue is bounded (the per-user setting OutputQueueLimit, 1 MiB by
// default): while the instrument takes nothing, a timed output that does not fit is skipped and
// other output is refused, each told once per time the queue is full, and the queue never grows
// past the bound.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "runtime/session_fixture.h"
#include "runtime/timed_output.h"

namespace tessaron {
namespace {

size_t Lines(const std::vector<std::string>& lines, const std::string& part) {
    return static_cast<size_t>(std::count_if(lines.begin(), lines.end(), [&](const std::string& line) {
        return line.find(part) != std::string::npos;
    }));
}

TEST(SessionOutputBound, TheTimedOutputSkipsAndOtherOutputIsRefusedEachToldOnce) {
    SessionFixture f;
    f.settings.Values[{"Tessaron", "Ports", "OutputQueueLimit"}] = "100000";
    f.Config().TimerInterval = 1;
    f.Config().TimerOptions = TimedOutputEnabledBit | TimedOutputStringBit;
    f.Config().TimerString = std::string(30000, 't');
    f.Config().StringText[1] = std::string(20000, 's');
    f.device.WriteLimit = 0;  // the instrument takes nothing
    f.Start();
    f.Tick(20);
    EXPECT_EQ(f.app.Serial().PendingOutput().size(), 90000u);
    for (int i = 0; i < 3; ++i) f.session->OnStringButton(1);
    f.Tick(20);
    EXPECT_EQ(f.app.Serial().PendingOutput().size(), 90000u);
    EXPECT_EQ(Lines(f.view.PortStatus, "COM1: timed output skipped: the output queue is full"), 1u);
    EXPECT_EQ(Lines(f.view.PortStatus, "COM1: output refused: the output queue is full"), 1u);

    // Once the instrument has taken the queue, a new time it fills up is told again.
    f.device.WriteLimit = -1;
    f.Tick();
    f.device.WriteLimit = 0;
    f.Tick(20);
    EXPECT_EQ(Lines(f.view.PortStatus, "COM1: timed output skipped: the output queue is full"), 2u);
}

TEST(SessionOutputBound, TheSettingTakesWholeNumbersOnly) {
    const struct {
        const char* value;
        size_t limit;
    } cases[] = {{"4096", 4096},
                 {"", SerialDriver::DefaultOutputLimit},
                 {"-5", SerialDriver::DefaultOutputLimit},
                 {"lots", SerialDriver::DefaultOutputLimit},
                 {"12", SerialDriver::MinOutputLimit},
                 {"99999999999999", SerialDriver::MaxOutputLimit}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        SessionFixture f;
        f.settings.Values[{"Tessaron", "Ports", "OutputQueueLimit"}] = c.value;
        f.Start();
        EXPECT_EQ(f.app.Serial().OutputLimit(), c.limit);
    }
}

}  // namespace
}  // namespace tessaron
