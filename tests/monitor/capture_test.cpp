#include <gtest/gtest.h>

#include "monitor/byte_ring.h"
#include "monitor/capture.h"

namespace tessaron {
namespace {

TEST(ByteRing, KeepsTheNewestBytesAtTheirStreamOffsets) {
    ByteRing ring(8);
    ring.Append("abcdef");
    ring.Append("ghij");  // wraps: "cdefghij" stays
    EXPECT_EQ(ring.Begin(), 2u);
    EXPECT_EQ(ring.End(), 10u);
    EXPECT_EQ(ring.Copy(0, 100), "cdefghij");
    const auto [first, second] = ring.Pieces(3, 9);
    EXPECT_EQ(std::string(first) + std::string(second), "defghi");
    EXPECT_EQ(ring.At(9), 'j');

    ring.Append("0123456789ABC");  // longer than the ring: its tail
    EXPECT_EQ(ring.Copy(ring.Begin(), ring.End()), "56789ABC");
    EXPECT_EQ(ring.End(), 23u);
    ring.DropBefore(20);
    EXPECT_EQ(ring.Copy(0, 100), "ABC");
    ring.Clear();
    EXPECT_EQ(ring.End(), 0u);
}

TEST(Capture, ReceivedBytesAreTheDeviceRecordingByteForByte) {
    Capture capture;
    std::string received;
    for (int b = 0; b < 256; ++b) {
        const std::string piece(1, static_cast<char>(b));
        received += piece;
        capture.Append(Direction::Received, piece, static_cast<uint32_t>(b), 0);
        if (b % 50 == 0) capture.Append(Direction::Sent, "?\r", static_cast<uint32_t>(b), 0);
    }
    EXPECT_EQ(capture.ReceivedBytes(), received);
    EXPECT_EQ(capture.Total(Direction::Received), 256u);
    EXPECT_EQ(capture.Total(Direction::Sent), 12u);
}

TEST(Capture, PiecesOfOneMillisecondAreOneArrival) {
    Capture capture;
    capture.Append(Direction::Received, "12", 5, 0);
    capture.Append(Direction::Received, ".5", 5, 0);
    capture.Append(Direction::Sent, "?", 5, 0);
    capture.Append(Direction::Received, "\r", 6, 0);
    ASSERT_EQ(capture.Arrivals().size(), 3u);
    EXPECT_EQ(capture.ArrivalEnd(0), 4u);
}

TEST(Capture, BeyondItsArrivalsTheOldestOfOneDirectionJoinAndTheBytesStay) {
    Capture capture(1024, 3);
    for (uint32_t t = 0; t < 5; ++t) capture.Append(Direction::Received, "ab", t * 100, t);
    ASSERT_EQ(capture.Arrivals().size(), 3u);
    EXPECT_EQ(capture.ReceivedBytes(), std::string("ababababab"));
    EXPECT_EQ(capture.Arrivals()[0].Start, 0u);
    EXPECT_EQ(capture.Arrivals()[0].Tick, 0u);  // the joined arrival keeps the older time

    // Alternating directions cannot join: the oldest bytes go instead.
    Capture mixed(1024, 3);
    for (uint32_t t = 0; t < 5; ++t)
        mixed.Append(t % 2 ? Direction::Sent : Direction::Received, std::string(1, char('A' + t)), t, t);
    ASSERT_EQ(mixed.Arrivals().size(), 3u);
    EXPECT_EQ(mixed.Bytes().Copy(0, 100), "CDE");
    EXPECT_EQ(mixed.DroppedBefore(Direction::Received), 1u);
    EXPECT_EQ(mixed.DroppedBefore(Direction::Sent), 1u);
}

}  // namespace
}  // namespace tessaron
