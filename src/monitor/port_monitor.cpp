#include "monitor/port_monitor.h"

#include <algorithm>

#include "monitor/find_bytes.h"

namespace tessaron {
namespace {

uint32_t DayMsOf(const LocalDateTime& t) {
    return static_cast<uint32_t>(((t.Hour * 60 + t.Minute) * 60 + t.Second) * 1000 + t.Millisecond);
}

}  // namespace

PortMonitor::PortMonitor(Clock& clock, MonitorLimits limits)
    : clock_(clock), text_(limits.Bytes), capture_(limits.Bytes, limits.Arrivals), rows_(limits.Rows) {
    burstRows_.Configure(gapMs_, recordEnds_);
}

void PortMonitor::Received(std::string_view raw, std::string_view shown) {
    if (raw.empty() && shown.empty()) return;
    const uint32_t tick = clock_.TickCount();
    const uint32_t dayMs = DayMsOf(clock_.Now());
    const uint64_t textStart = text_.End();
    const uint64_t captureStart = capture_.Bytes().End();
    text_.Append(shown);
    capture_.Append(Direction::Received, raw, tick, dayMs);
    if (view_ == MonitorView::Text) {
        textRows_.Add(rows_, textStart, shown);
    } else {
        AddToRows(Direction::Received, captureStart, raw, tick, dayMs);
    }
    rows_.DropBefore(Stream().Begin());
}

void PortMonitor::Sent(std::string_view bytes) {
    if (bytes.empty()) return;
    const uint32_t tick = clock_.TickCount();
    const uint32_t dayMs = DayMsOf(clock_.Now());
    const uint64_t start = capture_.Bytes().End();
    capture_.Append(Direction::Sent, bytes, tick, dayMs);
    if (view_ != MonitorView::Text) AddToRows(Direction::Sent, start, bytes, tick, dayMs);
    rows_.DropBefore(Stream().Begin());
}

void PortMonitor::AddToRows(Direction dir, uint64_t start, std::string_view raw, uint32_t tick,
                            uint32_t dayMs) {
    // Of a piece longer than the window only its tail was kept.
    const uint64_t kept = std::max(start, capture_.Bytes().Begin());
    raw.remove_prefix(static_cast<size_t>(kept - start));
    if (view_ == MonitorView::Hex) {
        if (kept > start)
            hexRows_.Reset(capture_.DroppedBefore(Direction::Received),
                           capture_.DroppedBefore(Direction::Sent));
        hexRows_.Add(rows_, kept, dir, raw.size());
    } else {
        burstRows_.Add(rows_, kept, dir, raw, tick, dayMs);
    }
}

void PortMonitor::Clear() {
    text_.Clear();
    capture_.Clear();
    pausedText_ = pausedCapture_ = 0;
    Rebuild();
}

void PortMonitor::SetView(MonitorView view) {
    if (view == view_) return;
    view_ = view;
    Rebuild();
}

void PortMonitor::SetBurstGap(uint32_t ms) {
    ms = std::clamp<uint32_t>(ms, 1, MaxBurstGapMs);
    if (ms == gapMs_) return;
    gapMs_ = ms;
    burstRows_.Configure(gapMs_, recordEnds_);
    if (view_ == MonitorView::Timestamps) Rebuild();
}

void PortMonitor::SetRecordEnds(std::string recordEnds) {
    if (recordEnds == recordEnds_) return;
    recordEnds_ = std::move(recordEnds);
    burstRows_.Configure(gapMs_, recordEnds_);
    if (view_ == MonitorView::Timestamps) Rebuild();
}

void PortMonitor::SetTextColumns(size_t columns) {
    if (std::max<size_t>(columns, 1) == textRows_.Columns()) return;
    textRows_.SetColumns(columns);
    if (view_ == MonitorView::Text) Rebuild();
}

void PortMonitor::SetPaused(bool paused) {
    paused_ = paused;
    pausedText_ = text_.End();
    pausedCapture_ = capture_.Bytes().End();
}

void PortMonitor::Rebuild() {
    rows_.Clear();
    if (view_ == MonitorView::Text) {
        textRows_.Reset();
        const auto [a, b] = text_.Pieces(text_.Begin(), text_.End());
        textRows_.Add(rows_, text_.Begin(), a);
        textRows_.Add(rows_, text_.Begin() + a.size(), b);
        return;
    }
    const ByteRing& bytes = capture_.Bytes();
    const auto& arrivals = capture_.Arrivals();
    hexRows_.Reset(capture_.DroppedBefore(Direction::Received), capture_.DroppedBefore(Direction::Sent));
    burstRows_.Reset();
    for (size_t i = 0; i < arrivals.size(); ++i) {
        const Arrival& a = arrivals[i];
        const uint64_t end = capture_.ArrivalEnd(i);
        if (view_ == MonitorView::Hex) {
            hexRows_.Add(rows_, a.Start, a.Dir, end - a.Start);
            continue;
        }
        const auto [first, second] = bytes.Pieces(a.Start, end);
        burstRows_.Add(rows_, a.Start, a.Dir, first, a.Tick, a.DayMs);
        burstRows_.Add(rows_, a.Start + first.size(), a.Dir, second, a.Tick, a.DayMs);
    }
}

const ByteRing& PortMonitor::Stream() const { return view_ == MonitorView::Text ? text_ : capture_.Bytes(); }

uint64_t PortMonitor::ShownEnd() const {
    if (!paused_) return Stream().End();
    return view_ == MonitorView::Text ? pausedText_ : pausedCapture_;
}

size_t PortMonitor::RowCount() const {
    const uint64_t end = ShownEnd();
    if (end <= Stream().Begin()) return 0;
    return paused_ ? rows_.CountBefore(end) : rows_.Size();
}

ShownRow PortMonitor::Row(size_t i) const {
    ShownRow shown;
    shown.Row = rows_[i];
    const uint64_t begin = Stream().Begin();
    if (shown.Row.Start < begin) {
        // The row's first bytes have left the window.
        shown.Row.Counted += begin - shown.Row.Start;
        shown.Row.Start = begin;
    }
    shown.End = std::max(shown.Row.Start, std::min(rows_.EndOf(i, Stream().End()), ShownEnd()));
    return shown;
}

size_t PortMonitor::RowOf(uint64_t offset) const {
    const size_t count = RowCount();
    if (count == 0) return 0;
    const size_t before = rows_.CountBefore(offset + 1);
    return std::clamp<size_t>(before, 1, count) - 1;
}

std::string PortMonitor::RowText(size_t i, RowStyle style) const {
    const ShownRow row = Row(i);
    return tessaron::RowText(view_, row.Row, Stream().Copy(row.Row.Start, row.End), style);
}

std::string PortMonitor::CopyText(uint64_t from, uint64_t to) const {
    from = std::max(from, ShownBegin());
    to = std::min(to, ShownEnd());
    if (from >= to) return {};
    if (view_ == MonitorView::Text) return text_.Copy(from, to);
    std::string out;
    for (size_t i = RowOf(from), last = RowOf(to - 1); i <= last; ++i)
        out += RowText(i, RowStyle::Plain) + "\n";
    return out;
}

std::optional<uint64_t> PortMonitor::Find(std::string_view text, uint64_t from, bool forward,
                                          size_t* length) const {
    const std::string pattern = FindPattern(text, view_ != MonitorView::Text);
    if (length) *length = pattern.size();
    return forward ? FindForward(Stream(), pattern, from, ShownEnd())
                   : FindBackward(Stream(), pattern, from, ShownEnd());
}

std::string PortMonitor::TimestampedText() const {
    // Built and written a few rows at a time: a row is complete once the next one has begun.
    RowList rows(capture_.Bytes().Size() + 1);  // never more rows than bytes
    BurstRows lines;
    lines.Configure(gapMs_, recordEnds_);
    const auto& arrivals = capture_.Arrivals();
    const ByteRing& bytes = capture_.Bytes();
    std::string out;
    const auto write = [&](size_t count) {
        for (size_t i = 0; i < count; ++i) {
            const MonitorRow& row = rows[i];
            out += tessaron::RowText(MonitorView::Timestamps, row,
                                     bytes.Copy(row.Start, rows.EndOf(i, bytes.End())), RowStyle::Plain);
            out += '\n';
        }
    };
    for (size_t i = 0; i < arrivals.size(); ++i) {
        const auto [first, second] = bytes.Pieces(arrivals[i].Start, capture_.ArrivalEnd(i));
        lines.Add(rows, arrivals[i].Start, arrivals[i].Dir, first, arrivals[i].Tick, arrivals[i].DayMs);
        lines.Add(rows, arrivals[i].Start + first.size(), arrivals[i].Dir, second, arrivals[i].Tick,
                  arrivals[i].DayMs);
        if (rows.Size() > 1024) {
            write(rows.Size() - 1);
            rows.DropBefore(rows[rows.Size() - 1].Start);
        }
    }
    write(rows.Size());
    return out;
}

}  // namespace tessaron
