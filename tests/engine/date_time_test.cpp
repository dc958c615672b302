#include <string>

#include <gtest/gtest.h>

#include "engine/record_date_time.h"
#include "fakes/fake_clock.h"

namespace tessaron {
namespace {

// A clock whose seconds move on at every reading.
class SteppingClock : public Clock {
public:
    int Readings = 0;
    uint32_t TickCount() override { return 0; }
    LocalDateTime Now() override { return {2026, 3, 7, 9, 5, Readings++}; }
};

TEST(ExpandDateTime, ReplacesTheFirstOccurrenceOfEachPlaceholder) {
    FakeClock clock;
    clock.Local = {2026, 3, 7, 9, 5, 4};
    const struct {
        std::string In, Out;
    } cases[] = {
        {"", ""},
        {"plain ~", "plain ~"},
        {"{MONTH}/{DAY} ", "03/07 "},
        {"{century}{Year}", "2026"},
        {"{HOUR}:{MINUTE}:{SECOND}", "09:05:04"},
        {"{HOUR}{HOUR}", "09{HOUR}"},
        {"a{day}b{Unknown}", "a07b{Unknown}"},
        {"{YEAR}{CENTURY}", "2620"},
    };
    for (const auto& c : cases) EXPECT_EQ(ExpandDateTime(c.In, clock), c.Out) << c.In;
}

TEST(ExpandDateTime, ReadsTheClockAfreshForEachPlaceholder) {
    SteppingClock clock;
    EXPECT_EQ(ExpandDateTime("{SECOND}{MINUTE}{SECOND}", clock), "0105{SECOND}");
    EXPECT_EQ(clock.Readings, 2);
}

}  // namespace
}  // namespace tessaron
