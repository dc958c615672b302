#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fakes/fake_clock.h"
#include "monitor/port_monitor.h"

namespace tessaron {
namespace {

// One piece of traffic: what passed, which way, and when (the tick count in ms).
struct Piece {
    uint32_t At;
    std::string Bytes;
    Direction Dir = Direction::Received;
};

struct Rig {
    FakeClock clock;
    PortMonitor monitor;

    explicit Rig(MonitorLimits limits = {}) : monitor(clock, limits) {}

    void Feed(const std::vector<Piece>& pieces) {
        for (const Piece& p : pieces) {
            clock.Ticks = p.At;
            if (p.Dir == Direction::Sent)
                monitor.Sent(p.Bytes);
            else
                monitor.Received(p.Bytes, p.Bytes);
        }
    }
    // Each row's bytes; ">" before a sent row, "+" before a row that goes on from the one above.
    std::vector<std::string> Rows() const {
        std::vector<std::string> rows;
        for (size_t i = 0; i < monitor.RowCount(); ++i) {
            const ShownRow r = monitor.Row(i);
            std::string text = r.Row.Dir == Direction::Sent ? ">" : "";
            if (r.Row.Continued) text += "+";
            rows.push_back(text + monitor.Stream().Copy(r.Row.Start, r.End));
        }
        return rows;
    }
};

struct BurstCase {
    const char* Name;
    std::string RecordEnds;
    std::vector<Piece> Pieces;
    std::vector<std::string> Rows;
};

class Bursts : public ::testing::TestWithParam<BurstCase> {};

TEST_P(Bursts, GroupTheTimestampsViewIntoLines) {
    const BurstCase& c = GetParam();
    Rig rig;
    rig.monitor.SetView(MonitorView::Timestamps);
    rig.monitor.SetRecordEnds(c.RecordEnds);
    rig.Feed(c.Pieces);
    EXPECT_EQ(rig.Rows(), c.Rows);

    // The same lines when they are built again from what is held.
    rig.monitor.SetView(MonitorView::Hex);
    rig.monitor.SetView(MonitorView::Timestamps);
    EXPECT_EQ(rig.Rows(), c.Rows);
}

INSTANTIATE_TEST_SUITE_P(
    Gap, Bursts,
    ::testing::Values(
        BurstCase{"ExactlyTheGapApartIsOneBurst", "", {{0, "12"}, {10, "34"}, {20, "56"}}, {"123456"}},
        BurstCase{"OneMillisecondMoreIsTheNextLine", "", {{0, "12"}, {11, "34"}}, {"12", "34"}},
        BurstCase{
            "TheGapCountsFromTheLastBytes", "", {{0, "1"}, {9, "2"}, {18, "3"}, {29, "4"}}, {"123", "4"}},
        BurstCase{"ARecordEndStartsALineWithinABurst", "\r", {{0, "1\r2\r3"}}, {"1\r", "2\r", "3"}},
        BurstCase{"CrLfIsOneRecordEnd", "\r", {{0, "1\r\n2\r\n"}}, {"1\r\n", "2\r\n"}},
        BurstCase{"TheLfInTheNextReadStillJoinsItsCr", "\r", {{0, "1\r"}, {4, "\n2"}}, {"1\r\n", "2"}},
        BurstCase{"AnLfAfterTheGapIsALineOfItsOwn", "\r", {{0, "1\r"}, {40, "\n"}}, {"1\r", "\n"}},
        BurstCase{"OnlyOneLfJoins", "\r", {{0, "1\r\n\n"}}, {"1\r\n", "\n"}},
        BurstCase{"SpecialCharactersEndRecords", "*#", {{0, "1*2#3"}}, {"1*", "2#", "3"}},
        BurstCase{"TimeDelayRecordsEndOnlyByTheGap", "", {{0, "1\r2\r"}}, {"1\r2\r"}},
        BurstCase{
            "LongLinesGoOnInRowsOf16", "\r", {{0, "0123456789abcdefXYZ\r"}}, {"0123456789abcdef", "+XYZ\r"}},
        BurstCase{"SentBytesAreLinesOfTheirOwnInOrder",
                  "\r",
                  {{0, "?\r", Direction::Sent}, {2, "12"}, {3, "P", Direction::Sent}, {4, ".5\r\n"}},
                  {">?\r", "12", ">P", ".5\r\n"}},
        BurstCase{"SentBytesEndNoRecords", "\r", {{0, "A\rB", Direction::Sent}}, {">A\rB"}}),
    [](const ::testing::TestParamInfo<BurstCase>& info) { return std::string(info.param.Name); });

TEST(MonitorRows, TimestampLinesShowTheTimeOfDayAndTheGapToTheLineBefore) {
    Rig rig;
    rig.monitor.SetView(MonitorView::Timestamps);
    rig.clock.Local.Hour = 12;
    rig.clock.Local.Minute = 4;
    rig.clock.Local.Second = 5;
    rig.clock.Local.Millisecond = 123;
    rig.Feed({{1000, "12.5\r\n"}});
    rig.clock.Local.Millisecond = 373;
    rig.Feed({{1250, "?\r", Direction::Sent}});
    rig.Feed({{1250, std::string("0123456789abcdef\x00\xff", 18)}});
    ASSERT_EQ(rig.monitor.RowCount(), 4u);
    EXPECT_EQ(rig.monitor.RowText(0, RowStyle::Plain),
              "12:04:05.123 +0.000       31 32 2e 35 0d 0a                                 |12.5..|");
    EXPECT_EQ(rig.monitor.RowText(1, RowStyle::Plain),
              "12:04:05.373 +0.250     > 3f 0d                                             |?.|");
    EXPECT_EQ(
        rig.monitor.RowText(2, RowStyle::Plain),
        "12:04:05.373 +0.000       30 31 32 33 34 35 36 37  38 39 61 62 63 64 65 66  |0123456789abcdef|");
    EXPECT_EQ(rig.monitor.RowText(3, RowStyle::Plain),
              "                          00 ff                                             |..|");
    // On screen every byte shows as its glyph.
    EXPECT_EQ(rig.monitor.RowText(0, RowStyle::Screen).substr(77), "12.5\u266a\u25d9|");
}

TEST(MonitorRows, HexRowsAreAlignedPerDirectionAtBothEndsOfTheWindow) {
    MonitorLimits small;
    small.Bytes = 40;
    Rig rig(small);
    rig.monitor.SetView(MonitorView::Hex);
    std::string all;
    for (int i = 0; i < 50; ++i) all += static_cast<char>('A' + i % 26);
    rig.Feed({{0, all.substr(0, 30)}, {100, all.substr(30)}});
    // 50 bytes into a window of 40: the first 10 have gone.
    const auto hexOffsets = [&rig] {
        std::vector<std::pair<uint64_t, size_t>> rows;
        for (size_t i = 0; i < rig.monitor.RowCount(); ++i) {
            const ShownRow r = rig.monitor.Row(i);
            rows.emplace_back(r.Row.Counted, static_cast<size_t>(r.End - r.Row.Start));
        }
        return rows;
    };
    const std::vector<std::pair<uint64_t, size_t>> expected = {{0x0a, 6}, {0x10, 16}, {0x20, 16}, {0x30, 2}};
    EXPECT_EQ(hexOffsets(), expected);
    EXPECT_EQ(rig.monitor.RowText(0, RowStyle::Plain),
              "  0000000a  4b 4c 4d 4e 4f 50                                 |KLMNOP|");
    EXPECT_EQ(rig.monitor.RowText(3, RowStyle::Plain),
              "  00000030  57 58                                             |WX|");
    // Built again from what is held: the same rows.
    rig.monitor.SetView(MonitorView::Text);
    rig.monitor.SetView(MonitorView::Hex);
    EXPECT_EQ(hexOffsets(), expected);
}

TEST(MonitorRows, SentBytesInterleaveWithOffsetsOfTheirOwn) {
    Rig rig;
    rig.monitor.SetView(MonitorView::Hex);
    rig.Feed({{0, "0123456789"}, {1, "?\r", Direction::Sent}, {2, "abcdefghij"}});
    EXPECT_EQ(rig.Rows(), (std::vector<std::string>{"0123456789", ">?\r", "abcdef", "ghij"}));
    EXPECT_EQ(rig.monitor.RowText(1, RowStyle::Plain),
              "> 00000000  3f 0d                                             |?.|");
    EXPECT_EQ(rig.monitor.RowText(2, RowStyle::Plain).substr(0, 10), "  0000000a");
    EXPECT_EQ(rig.monitor.RowText(3, RowStyle::Plain).substr(0, 10), "  00000010");
}

struct TextCase {
    const char* Name;
    std::string Text;
    size_t Columns;
    std::vector<std::string> Rows;
};

class TextView : public ::testing::TestWithParam<TextCase> {};

TEST_P(TextView, BreaksAfterLineEndsAndAtTheWidth) {
    const TextCase& c = GetParam();
    Rig rig;
    rig.monitor.SetTextColumns(c.Columns);
    for (char ch : c.Text) rig.Feed({{0, std::string(1, ch)}});  // byte by byte
    EXPECT_EQ(rig.Rows(), c.Rows);
}

INSTANTIATE_TEST_SUITE_P(Rows, TextView,
                         ::testing::Values(TextCase{"CrLf", "12.5\r\n7\r\n", 80, {"12.5\r\n", "7\r\n"}},
                                           TextCase{"CrAlone", "1\r2\r", 80, {"1\r", "2\r"}},
                                           TextCase{"LfAlone", "1\n2", 80, {"1\n", "2"}},
                                           TextCase{"Wrapped", "123456789", 4, {"1234", "5678", "9"}},
                                           TextCase{"LfAfterAFullRow", "1234\r\n", 4, {"1234", "\r\n"}}),
                         [](const ::testing::TestParamInfo<TextCase>& info) {
                             return std::string(info.param.Name);
                         });

TEST(MonitorRows, PauseKeepsCountingButShowsWhatWasThere) {
    Rig rig;
    rig.Feed({{0, "1\r\n"}});
    rig.monitor.SetPaused(true);
    rig.Feed({{5, "2\r\n"}, {6, "3\r\n"}});
    EXPECT_EQ(rig.Rows(), std::vector<std::string>{"1\r\n"});
    EXPECT_EQ(rig.monitor.Text().End(), 9u);  // counted all the same
    rig.monitor.SetView(MonitorView::Hex);
    EXPECT_EQ(rig.Rows(), std::vector<std::string>{"1\r\n"});
    rig.monitor.SetPaused(false);
    EXPECT_EQ(rig.Rows(), std::vector<std::string>{"1\r\n2\r\n3\r\n"});
}

struct FindCase {
    const char* Name;
    MonitorView View;
    std::string Find;
    uint64_t From;
    bool Forward;
    std::optional<uint64_t> At;
};

class Find : public ::testing::TestWithParam<FindCase> {};

TEST_P(Find, LooksInTheBytesAcrossRowEnds) {
    const FindCase& c = GetParam();
    Rig rig;
    rig.monitor.SetView(c.View);
    rig.Feed({{0, "12.5\r\n13.5\r\n"}, {1, "0123456789abcdef0\r\n"}});
    size_t length = 0;
    EXPECT_EQ(rig.monitor.Find(c.Find, c.From, c.Forward, &length), c.At);
}

INSTANTIATE_TEST_SUITE_P(
    Stream, Find,
    ::testing::Values(FindCase{"TextAcrossALineBreak", MonitorView::Text, "5\r\n1", 0, true, 3},
                      FindCase{"NextAfterTheFirst", MonitorView::Text, "5\r\n", 4, true, 9},
                      FindCase{"PreviousBeforeTheSecond", MonitorView::Text, "5\r\n", 9, false, 3},
                      FindCase{"NoneBeforeTheFirst", MonitorView::Text, "5\r\n", 3, false, std::nullopt},
                      FindCase{"NoneAfterTheLast", MonitorView::Text, "13.5", 7, true, std::nullopt},
                      FindCase{"HexDigitsAreTextInTheTextView", MonitorView::Text, "0d 0a", 0, true,
                               std::nullopt},
                      FindCase{"HexBytesAcrossA16ByteRow", MonitorView::Hex, "66 30 0d", 0, true, 27},
                      FindCase{"HexBytesWithoutBlanks", MonitorView::Timestamps, "0D0A31", 0, true, 4},
                      FindCase{"TextInTheHexView", MonitorView::Hex, "13.5", 0, true, 6}),
    [](const ::testing::TestParamInfo<FindCase>& info) { return std::string(info.param.Name); });

TEST(MonitorRows, CopyGivesTheTextBytesOrThePlainRowsTouched) {
    Rig rig;
    rig.Feed({{0, "12.5\r\n13.5\r\n"}});
    EXPECT_EQ(rig.monitor.CopyText(2, 8), ".5\r\n13");
    rig.monitor.SetView(MonitorView::Timestamps);
    EXPECT_EQ(rig.monitor.CopyText(7, 8),
              "00:00:00.000 +0.000       31 33 2e 35 0d 0a                                 |13.5..|\n");
}

TEST(MonitorRows, TheTimestampedCaptureHasEveryLineOfTheSession) {
    Rig rig;
    rig.Feed({{0, "?\r", Direction::Sent}, {30, "1\r\n"}});
    rig.monitor.SetView(MonitorView::Text);  // the file does not depend on the view
    EXPECT_EQ(rig.monitor.TimestampedText(),
              "00:00:00.000 +0.000     > 3f 0d                                             |?.|\n"
              "00:00:00.000 +0.030       31 0d 0a                                          |1..|\n");
}

TEST(MonitorRows, ALongTimestampedCaptureIsTheTimestampsViewRowByRow) {
    Rig rig;
    rig.monitor.SetView(MonitorView::Timestamps);
    for (uint32_t i = 0; i < 3000; ++i) rig.Feed({{i * 20, std::to_string(i) + (i % 7 ? "\r\n" : "")}});
    std::string rows;
    for (size_t i = 0; i < rig.monitor.RowCount(); ++i)
        rows += rig.monitor.RowText(i, RowStyle::Plain) + "\n";
    EXPECT_GT(rig.monitor.RowCount(), 2000u);
    EXPECT_EQ(rig.monitor.TimestampedText(), rows);
}

TEST(MonitorRows, ClearStartsAgainFromNothing) {
    Rig rig;
    rig.Feed({{0, "1\r\n"}, {1, "?", Direction::Sent}});
    rig.monitor.Clear();
    EXPECT_EQ(rig.monitor.RowCount(), 0u);
    EXPECT_EQ(rig.monitor.Text().End(), 0u);
    EXPECT_EQ(rig.monitor.Captured().Total(Direction::Sent), 0u);
    rig.Feed({{2, "2"}});
    EXPECT_EQ(rig.Rows(), std::vector<std::string>{"2"});
}

}  // namespace
}  // namespace tessaron
