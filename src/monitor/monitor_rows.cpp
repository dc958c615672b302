#include "monitor/monitor_rows.h"

#include <algorithm>

#include "config/configuration.h"
#include "config/modes.h"

namespace tessaron {

void RowList::Push(const MonitorRow& row) {
    rows_.push_back(row);
    if (rows_.size() > maxRows_) rows_.pop_front();
}

void RowList::DropBefore(uint64_t begin) {
    while (rows_.size() > 1 && rows_[1].Start <= begin) rows_.pop_front();
}

size_t RowList::CountBefore(uint64_t offset) const {
    const auto it = std::partition_point(rows_.begin(), rows_.end(),
                                         [offset](const MonitorRow& r) { return r.Start < offset; });
    return static_cast<size_t>(it - rows_.begin());
}

void TextRows::Reset() {
    started_ = crPending_ = breakNext_ = false;
    rowBytes_ = 0;
}

void TextRows::Add(RowList& rows, uint64_t start, std::string_view text) {
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (!started_ || breakNext_ || (crPending_ && c != '\n') || rowBytes_ == columns_) {
            rows.Push({start + i});
            started_ = true;
            breakNext_ = false;
            rowBytes_ = 0;
        }
        crPending_ = c == '\r';
        breakNext_ = c == '\n';
        ++rowBytes_;
    }
}

void HexRows::Reset(uint64_t receivedBefore, uint64_t sentBefore) {
    started_ = false;
    counted_[0] = receivedBefore;
    counted_[1] = sentBefore;
}

void HexRows::Add(RowList& rows, uint64_t start, Direction dir, uint64_t count) {
    uint64_t& counted = counted_[static_cast<size_t>(dir)];
    while (count > 0) {
        if (!started_ || dir != last_ || counted % HexRowBytes == 0) {
            MonitorRow row;
            row.Start = start;
            row.Counted = counted;
            row.Dir = dir;
            rows.Push(row);
            started_ = true;
            last_ = dir;
        }
        const uint64_t n = std::min<uint64_t>(count, HexRowBytes - counted % HexRowBytes);
        start += n;
        counted += n;
        count -= n;
    }
}

void BurstRows::Configure(uint32_t gapMs, std::string recordEnds) {
    gapMs_ = gapMs;
    recordEnds_ = std::move(recordEnds);
}

void BurstRows::Reset() {
    started_ = lineEnded_ = crEnded_ = false;
    rowBytes_ = 0;
}

void BurstRows::Add(RowList& rows, uint64_t start, Direction dir, std::string_view bytes, uint32_t tick,
                    uint32_t dayMs) {
    if (bytes.empty()) return;
    // Unsigned difference: right across the wrap of the tick count.
    const bool newBurst = !started_ || dir != dir_ || tick - lastTick_ > gapMs_;
    const bool endsRecords = dir == Direction::Received && !recordEnds_.empty();
    for (size_t i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        const bool joinsCr = lineEnded_ && crEnded_ && c == '\n' && !(i == 0 && newBurst);
        if ((i == 0 && newBurst) || (lineEnded_ && !joinsCr)) {
            MonitorRow row;
            row.Start = start + i;
            row.DayMs = dayMs;
            row.GapMs = started_ ? tick - lineTick_ : 0;
            row.Dir = dir;
            rows.Push(row);
            started_ = true;
            lineTick_ = tick;
            lineEnded_ = false;
            rowBytes_ = 0;
        } else if (rowBytes_ == HexRowBytes) {
            MonitorRow row;
            row.Start = start + i;
            row.DayMs = dayMs;
            row.Dir = dir;
            row.Continued = true;
            rows.Push(row);
            rowBytes_ = 0;
        }
        crEnded_ = false;
        ++rowBytes_;
        if (endsRecords && recordEnds_.find(c) != std::string::npos) {
            lineEnded_ = true;
            crEnded_ = c == '\r';
        }
    }
    dir_ = dir;
    lastTick_ = tick;
}

std::string MonitorRecordEnds(const Configuration& config) {
    switch (config.EndOfRecordEvent) {
        case static_cast<int16_t>(EndOfRecordEvent::SpecialChar):
            return config.EndOfRecordChars;
        case static_cast<int16_t>(EndOfRecordEvent::TimeDelay):
        case static_cast<int16_t>(EndOfRecordEvent::ByteCount):
            return {};
        default:
            return "\r";
    }
}

}  // namespace tessaron
