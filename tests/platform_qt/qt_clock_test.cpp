#include "platform/qt/qt_clock.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <chrono>
#include <thread>

namespace tessaron {
namespace {

// The time zone is asked once a second: what Now() gives is still the system's local time.
TEST(QtClock, NowIsTheLocalTimeOfTheSystemWithItsOffset) {
    QtClock clock;
    for (int attempt = 0; attempt < 5; ++attempt) {
        const QDateTime before = QDateTime::currentDateTime();
        const LocalDateTime now = clock.Now();
        const QDateTime after = QDateTime::currentDateTime();
        if (before.toSecsSinceEpoch() != after.toSecsSinceEpoch()) continue;  // a second began meanwhile
        EXPECT_EQ(now.Year, before.date().year());
        EXPECT_EQ(now.Month, before.date().month());
        EXPECT_EQ(now.Day, before.date().day());
        EXPECT_EQ(now.Hour, before.time().hour());
        EXPECT_EQ(now.Minute, before.time().minute());
        EXPECT_EQ(now.Second, before.time().second());
        EXPECT_GE(now.Millisecond, before.time().msec());
        EXPECT_LE(now.Millisecond, after.time().msec());
        EXPECT_EQ(now.UtcOffsetMinutes, before.offsetFromUtc() / 60);
        return;
    }
    FAIL() << "no quiet moment within a second";
}

TEST(QtClock, TheMillisecondsComeFromTheClockAtEveryCall) {
    QtClock clock;
    const LocalDateTime first = clock.Now();
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    const LocalDateTime second = clock.Now();
    const int firstMs = ((first.Hour * 60 + first.Minute) * 60 + first.Second) * 1000 + first.Millisecond;
    const int secondMs =
        ((second.Hour * 60 + second.Minute) * 60 + second.Second) * 1000 + second.Millisecond;
    const int elapsed = (secondMs - firstMs + 86400000) % 86400000;
    EXPECT_GE(elapsed, 30);  // not the cached second's time alone
}

}  // namespace
}  // namespace tessaron
