// How the port analyzer's three views cut a stream into the rows they show. A row is a run of
// bytes: it starts at its Start and runs to the next row's Start (the last one to the end of
// the stream). Each view builds its rows as bytes arrive and again from what is held when
// the view or one of its settings changes.
//  - Text: the text shown, a row ends after an LF, after a CR that no LF follows, and where
//    the window's width ends.
//  - Hex: 16 bytes a row like `hexdump -C`, counted per direction; received and sent bytes
//    never share a row.
//  - Timestamps: one line per burst (bytes that arrived within the gap of the ones before)
//    and per record end, cut into rows of 16 bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>

#include "monitor/capture.h"

namespace tessaron {

struct Configuration;

enum class MonitorView : uint8_t { Text = 0, Hex = 1, Timestamps = 2 };

inline constexpr size_t HexRowBytes = 16;

struct MonitorRow {
    uint64_t Start = 0;    // stream offset of the first byte
    uint64_t Counted = 0;  // Hex: offset of the first byte among the bytes of its direction
    uint32_t DayMs = 0;    // Timestamps: when the line arrived (ms since local midnight)
    uint32_t GapMs = 0;    // Timestamps: since the line before
    Direction Dir = Direction::Received;
    bool Continued = false;  // Timestamps: the line goes on from the row above
};

// The rows of a view, oldest first, at most `maxRows` of them (the oldest go first).
class RowList {
public:
    explicit RowList(size_t maxRows) : maxRows_(maxRows < 1 ? 1 : maxRows) {}

    void Push(const MonitorRow& row);
    void Clear() { rows_.clear(); }
    // Drops the rows whose bytes are all before `begin`.
    void DropBefore(uint64_t begin);

    size_t Size() const { return rows_.size(); }
    bool Empty() const { return rows_.empty(); }
    const MonitorRow& operator[](size_t i) const { return rows_[i]; }
    // Where row i ends, in a stream that ends at `end`.
    uint64_t EndOf(size_t i, uint64_t end) const { return i + 1 < rows_.size() ? rows_[i + 1].Start : end; }
    // How many rows start before `offset`.
    size_t CountBefore(uint64_t offset) const;

private:
    size_t maxRows_;
    std::deque<MonitorRow> rows_;
};

class TextRows {
public:
    // Characters a row holds (the window's width); at least 1.
    void SetColumns(size_t columns) { columns_ = columns < 1 ? 1 : columns; }
    size_t Columns() const { return columns_; }
    void Reset();
    void Add(RowList& rows, uint64_t start, std::string_view text);

private:
    size_t columns_ = 80;
    bool started_ = false;
    bool crPending_ = false;  // a CR ended the bytes so far: its row ends unless an LF follows
    bool breakNext_ = false;  // an LF ended the row
    size_t rowBytes_ = 0;
};

class HexRows {
public:
    // Bytes of each direction before the first one added (they set the offsets shown).
    void Reset(uint64_t receivedBefore, uint64_t sentBefore);
    void Add(RowList& rows, uint64_t start, Direction dir, uint64_t count);

private:
    bool started_ = false;
    Direction last_ = Direction::Received;
    uint64_t counted_[2] = {0, 0};
};

class BurstRows {
public:
    // `recordEnds`: the bytes that end a record (received bytes only); a CR among them takes
    // one LF right after it along, as the record's "CR LF".
    void Configure(uint32_t gapMs, std::string recordEnds);
    void Reset();
    void Add(RowList& rows, uint64_t start, Direction dir, std::string_view bytes, uint32_t tick,
             uint32_t dayMs);

private:
    uint32_t gapMs_ = 10;
    std::string recordEnds_;
    bool started_ = false;
    Direction dir_ = Direction::Received;
    uint32_t lastTick_ = 0;   // when the last bytes came
    uint32_t lineTick_ = 0;   // when the current line began
    bool lineEnded_ = false;  // a record end closed the current line
    bool crEnded_ = false;    // ... and it was a CR, so one LF may still join it
    size_t rowBytes_ = 0;
};

// The bytes that end a record in the configuration's framing ("" when records end by time or
// byte count): what starts a new line in the Timestamps view.
std::string MonitorRecordEnds(const Configuration& config);

}  // namespace tessaron
