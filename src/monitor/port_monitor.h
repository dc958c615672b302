// The port analyzer's monitor, without widgets: what arrived and what was sent, kept in a
// bounded window (the newest 16 MiB), the rows of the view the user chose (Text, Hex or
// Timestamps), pause, find, and the session as capture files. The window shows rows and
// feeds bytes; everything else is here.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "monitor/byte_ring.h"
#include "monitor/capture.h"
#include "monitor/monitor_rows.h"
#include "monitor/row_text.h"
#include "ports/clock.h"

namespace tessaron {

struct MonitorLimits {
    size_t Bytes = Capture::DefaultBytes;  // of each stream: the text shown, and the capture
    size_t Arrivals = Capture::DefaultArrivals;
    // Rows of the view shown (24 bytes each); the view reaches back this many rows at most.
    size_t Rows = size_t{2} << 20;
};

// A row as shown: its bytes [Row.Start, End) of the view's stream.
struct ShownRow {
    MonitorRow Row;
    uint64_t End = 0;
};

class PortMonitor {
public:
    static constexpr uint32_t DefaultBurstGapMs = 10;
    static constexpr uint32_t MaxBurstGapMs = 60000;

    explicit PortMonitor(Clock& clock, MonitorLimits limits = {});

    // Bytes read from the device (`raw`) and what the Text view shows for them (`shown`,
    // after the pre-input translation when the user asks for it).
    void Received(std::string_view raw, std::string_view shown);
    // Bytes written to the device.
    void Sent(std::string_view bytes);
    // Everything goes; offsets and counts start at 0 again.
    void Clear();

    void SetView(MonitorView view);
    MonitorView View() const { return view_; }
    // Bytes that come within this many ms of the ones before belong to the same line
    // (1..MaxBurstGapMs).
    void SetBurstGap(uint32_t ms);
    uint32_t BurstGap() const { return gapMs_; }
    void SetRecordEnds(std::string recordEnds);
    // Characters in a row of the Text view.
    void SetTextColumns(size_t columns);
    size_t TextColumns() const { return textRows_.Columns(); }
    // Paused: everything is still kept and counted, the view stays as it was.
    void SetPaused(bool paused);
    bool Paused() const { return paused_; }

    // The stream the view shows: the text shown (Text) or the capture (Hex, Timestamps).
    const ByteRing& Stream() const;
    // The oldest and one past the newest byte of the stream the view shows.
    uint64_t ShownBegin() const { return Stream().Begin(); }
    uint64_t ShownEnd() const;
    size_t RowCount() const;
    ShownRow Row(size_t i) const;
    // The row that shows `offset` (the last row for the end of the stream).
    size_t RowOf(uint64_t offset) const;
    std::string RowText(size_t i, RowStyle style) const;

    // [from, to) of the view's stream for the clipboard: the Text view's bytes themselves;
    // in the other views the rows they touch, as plain text lines.
    std::string CopyText(uint64_t from, uint64_t to) const;
    // A find text (hex bytes allowed in the Hex and Timestamps views) searched in what is
    // shown: forward from `from`, or backward before it. The match's start.
    std::optional<uint64_t> Find(std::string_view text, uint64_t from, bool forward, size_t* length) const;

    const ByteRing& Text() const { return text_; }
    const Capture& Captured() const { return capture_; }
    // The capture as the Timestamps view shows it, one LF-ended line per row.
    std::string TimestampedText() const;

private:
    void Rebuild();
    void AddToRows(Direction dir, uint64_t start, std::string_view raw, uint32_t tick, uint32_t dayMs);

    Clock& clock_;
    ByteRing text_;
    Capture capture_;
    RowList rows_;
    TextRows textRows_;
    HexRows hexRows_;
    BurstRows burstRows_;
    MonitorView view_ = MonitorView::Text;
    uint32_t gapMs_ = DefaultBurstGapMs;
    std::string recordEnds_ = "\r";
    bool paused_ = false;
    uint64_t pausedText_ = 0;  // the ends shown while paused
    uint64_t pausedCapture_ = 0;
};

}  // namespace tessaron
