#include "engine/framing.h"

#include <algorithm>
#include <cstring>

#include "config/modes.h"
#include "engine/engine.h"

namespace tessaron {

namespace {

// The byte counters are 16-bit: they stay at 32767 once they get there.
void CountUp(int16_t& counter) {
    if (counter < INT16_MAX) ++counter;
}

constexpr char HexDigits[] = "0123456789ABCDEF";

}  // namespace

FramingMode DeriveFramingMode(int16_t endOfRecordEvent, int16_t recordStructure) {
    switch (StoredAs<EndOfRecordEvent>(endOfRecordEvent)) {
        case EndOfRecordEvent::TimeDelay:
            if (recordStructure == RecordStructure::SingleField) return FramingMode::TimeDelaySingleField;
            if (recordStructure == RecordStructure::DelimitedFields) return FramingMode::TimeDelayDelimited;
            return FramingMode::TimeDelayFixedLength;
        case EndOfRecordEvent::ByteCount:
            return FramingMode::ByteCount;
        default:  // CR or CR LF, a special character and unknown values
            return recordStructure == RecordStructure::FixedLengthFields ? FramingMode::EndCharFixedLength
                                                                         : FramingMode::EndCharDelimited;
    }
}

std::string DeriveEndChars(const Configuration& config) {
    return config.EndOfRecordEvent == EndOfRecordEvent::SpecialChar ? config.EndOfRecordChars
                                                                    : std::string("\r");
}

void RecordEngine::AppendToSlot(int slotIndex, std::string_view text) {
    Value& slot = fields_[slotIndex];
    // A record that never ends (field lengths that never add up to the record length, a
    // silence count that can never match) must not take all memory with it: a slot keeps
    // at most MaxSlotBytes and drops the rest.
    const size_t held = slot.IsString() ? slot.AsString().size() : 0;
    text = text.substr(0, held < MaxSlotBytes ? MaxSlotBytes - held : 0);
    if (slot.IsEmpty() || !text.empty()) slot.AppendText(text);
}

void RecordEngine::FlushPending() {
    if (pendingLength_ > 0) AppendToSlot(pendingSlot_, std::string_view(pending_.data(), pendingLength_));
    pendingLength_ = 0;
    pendingSlot_ = 0;
}

bool RecordEngine::PollInput() {
    framing_.IdleTicks = static_cast<int16_t>((framing_.IdleTicks + 1) & 255);
    if (ReadAvailable()) return true;
    if (config_.EndOfRecordEvent == EndOfRecordEvent::TimeDelay && framing_.InRecord &&
        framing_.IdleTicks == config_.ClockTicks) {
        framing_.FieldIndex = 1;
        framing_.RecordByteCount = 0;
        framing_.FieldByteCount = 0;
        CompleteRecord();
    }
    return false;
}

bool RecordEngine::ReadMoreInput() { return ReadAvailable(); }

void RecordEngine::SkipTicks(uint32_t ticks) {
    framing_.IdleTicks = static_cast<int16_t>((static_cast<uint32_t>(framing_.IdleTicks) + ticks) & 255);
}

// Frames input until it runs out, the delivery asks to stop (true) or the budget is spent.
bool RecordEngine::ReadAvailable() {
    budgetRanOut_ = false;
    size_t budget = PollByteBudget;
    const uint32_t started = ports_.Time ? ports_.Time->TickCount() : 0;
    // The clock is read after every record while records take their time, and only after
    // every ClockStride-th one while each takes far less than a millisecond. Typing may keep
    // any record waiting: there it is read after every one.
    const uint32_t maxStride = config_.TransferMode == TransferMode::SendKeystrokes ? 1 : ClockStride;
    uint32_t lastRead = started;
    uint32_t stride = 1;
    uint32_t sinceRead = 0;
    std::optional<bool> stop;
    while (ports_.Input && !stop) {
        switch (framing_.Mode) {
            case FramingMode::TimeDelaySingleField:
                stop = ReadBytes<FramingMode::TimeDelaySingleField>(budget);
                break;
            case FramingMode::TimeDelayDelimited:
                stop = ReadBytes<FramingMode::TimeDelayDelimited>(budget);
                break;
            case FramingMode::TimeDelayFixedLength:
                stop = ReadBytes<FramingMode::TimeDelayFixedLength>(budget);
                break;
            case FramingMode::ByteCount:
                stop = ReadBytes<FramingMode::ByteCount>(budget);
                break;
            case FramingMode::EndCharFixedLength:
                stop = ReadBytes<FramingMode::EndCharFixedLength>(budget);
                break;
            case FramingMode::EndCharDelimited:
                stop = ReadBytes<FramingMode::EndCharDelimited>(budget);
                break;
            default:
                stop = false;
                break;
        }
        if (stop && *stop) break;
        if (budget == 0) {
            budgetRanOut_ = true;
            break;
        }
        if (stop) break;  // nothing more has arrived
        if (stopAtRecordEnd_) break;
        // A record has ended. Slow processing (long expressions) or a slow delivery (a
        // keystroke target that keeps us waiting) ends the poll early too, however few bytes
        // it took.
        if (ports_.Time && ++sinceRead >= stride) {
            const uint32_t now = ports_.Time->TickCount();
            if (now - started >= PollTimeBudgetMs) {
                budgetRanOut_ = true;
                break;
            }
            // Records that took no measurable time together may be counted in longer strides;
            // any that did take time bring the clock back after every record.
            stride = now == lastRead ? std::min(stride * 2, maxStride) : 1;
            lastRead = now;
            sinceRead = 0;
        }
    }
    FlushPending();
    return stop && *stop;
}

bool RecordEngine::RewindPartialRecord() {
    if (AtRecordBoundary()) return true;
    if (!recordStartKnown_ || recordStart_ > blockEnd_) return false;
    const size_t end = blockEnd_;
    DiscardPartialRecord();
    blockPos_ = recordStart_;
    blockEnd_ = end;
    return true;
}

std::string RecordEngine::TakeUnframedInput() {
    std::string rest;
    if (blockPos_ < blockEnd_) rest.assign(block_.data() + blockPos_, blockEnd_ - blockPos_);
    blockPos_ = blockEnd_ = 0;
    budgetRanOut_ = false;
    return rest;
}

void RecordEngine::ResetFraming() {
    pendingLength_ = 0;
    pendingSlot_ = 0;
    framing_.FieldIndex = 1;
    framing_.FieldByteCount = 0;
    framing_.RecordByteCount = 0;
    framing_.IdleTicks = 0;
    framing_.InRecord = false;
    // The bytes taken from the input go with the rest of what the port held.
    blockPos_ = blockEnd_ = 0;
    recordStartKnown_ = false;
    budgetRanOut_ = false;
}

// Takes the next block of input into the engine; false when nothing has arrived.
bool RecordEngine::RefillBlock() {
    const std::string_view available = ports_.Input->PeekInput();
    if (available.empty()) return false;
    recordStartKnown_ = false;  // the block it began in is overwritten
    if (block_.size() < InputBlockBytes) block_.resize(InputBlockBytes);
    const size_t n = std::min(available.size(), block_.size());
    std::memcpy(block_.data(), available.data(), n);
    ports_.Input->ConsumeInput(n);
    bytesTaken_ += n;
    blockPos_ = 0;
    blockEnd_ = n;
    return true;
}

size_t RecordEngine::PlainRun(const char* from, const char* end) const {
    const auto slot = static_cast<size_t>(framing_.FieldIndex);
    const std::array<bool, 256>& plain = plain_[slot];
    // Short runs (a reading of a few characters) are cheapest byte by byte; longer ones with
    // memchr when a single byte ends them.
    const char* p = from;
    const char* near = end - from > 16 ? from + 16 : end;
    while (p < near && plain[static_cast<uint8_t>(*p)]) ++p;
    if (p < near || p == end) return static_cast<size_t>(p - from);
    const int sole = soleStop_[slot];
    if (sole >= 0) {
        const void* stop = std::memchr(p, sole, static_cast<size_t>(end - p));
        return static_cast<size_t>((stop ? static_cast<const char*>(stop) : end) - from);
    }
    while (p < end && plain[static_cast<uint8_t>(*p)]) ++p;
    return static_cast<size_t>(p - from);
}

void RecordEngine::AppendRun(int slot, const char* data, size_t size) {
    // A run joins the bytes pending for its slot; otherwise it goes straight into the slot
    // (after whatever is pending), copied once.
    if (pendingLength_ > 0 && slot == pendingSlot_ && pendingLength_ + size + 2 <= pending_.size()) {
        std::memcpy(pending_.data() + pendingLength_, data, size);
        pendingLength_ += size;
        return;
    }
    FlushPending();
    if (slot > highestSlot_) highestSlot_ = slot;
    AppendToSlot(slot, std::string_view(data, size));
}

bool RecordEngine::DiscardPartialRecord() {
    bool partial = framing_.InRecord || pendingLength_ > 0;
    for (int i = 1; i < FieldTable::Slots; ++i)
        if (!fields_[i].IsEmpty()) partial = true;
    pendingLength_ = 0;
    fields_.Empty(1, FieldTable::Slots - 1);
    ResetFraming();
    framing_.VoidRecord = false;
    framing_.PrevSpace = false;
    return partial;
}

// The byte loop is compiled once per framing mode, so no byte pays for choosing the mode.
// Inside a record of the end-character mode, runs of plain bytes are copied in one piece.
template <FramingMode Mode>
std::optional<bool> RecordEngine::ReadBytes(size_t& budget) {
    while (budget > 0) {
        if (blockPos_ == blockEnd_ && !RefillBlock()) return false;
        const char* const begin = block_.data();
        const char* p = begin + blockPos_;
        const char* end = begin + std::min(blockEnd_, blockPos_ + budget);
        while (p < end) {
            if constexpr (Mode == FramingMode::EndCharDelimited) {
                if (framing_.InRecord && soleStop_[static_cast<size_t>(framing_.FieldIndex)] != NoPlainByte) {
                    const size_t run = PlainRun(p, end);
                    if (run > 0) {
                        if (!dropsRun_[static_cast<size_t>(framing_.FieldIndex)])
                            AppendRun(framing_.FieldIndex, p, run);
                        framing_.PrevSpace = p[run - 1] == ' ';
                        p += run;
                        if (p == end) break;
                    }
                }
            }
            const bool inRecord = framing_.InRecord;
            const ByteStep step = ProcessByte<Mode>(static_cast<uint8_t>(*p++));
            if (!inRecord && framing_.InRecord) {
                recordStart_ = static_cast<size_t>(p - 1 - begin);
                recordStartKnown_ = true;
            }
            if (step == ByteStep::Continue) continue;
            // The delivery may have reset the input (and emptied the block with it).
            if (blockEnd_ != 0) {
                budget -= static_cast<size_t>(p - (begin + blockPos_));
                blockPos_ = static_cast<size_t>(p - begin);
            }
            if (step == ByteStep::Stop) return true;
            // The delivery may have changed the ports or the framing: look again.
            return std::nullopt;
        }
        budget -= static_cast<size_t>(p - (begin + blockPos_));
        blockPos_ = static_cast<size_t>(p - begin);
    }
    return false;
}

void RecordEngine::BuildPlainTables() {
    const bool singleField = config_.NumFields <= 1;
    for (size_t slot = 0; slot < FieldTable::Slots; ++slot) {
        int stops = 0;
        int lastStop = -1;
        for (int c = 0; c < 256; ++c) {
            const auto u = static_cast<size_t>(c);
            bool plain = framing_.Mode == FramingMode::EndCharDelimited && slot >= 1 &&
                         preInputKind_[u] == PreInput::Translate && preInputByte_[u] == c &&
                         !endsRecord_[u] && (singleField || c != delimiter_) &&
                         !(c == 13 && config_.FlowControl == FlowControl::OptoRs);
            if (plain && !keepsEveryByte_[slot]) {
                switch (filter_[slot]) {
                    case Filter::Numeric:
                        plain = numericChar_[u];
                        break;
                    case Filter::Ignore:
                        break;  // a run is dropped as a whole
                    case Filter::ByteToHex:
                        plain = false;
                        break;
                    case Filter::Printable:
                        plain = !(c < 32 || c == 127) && (logMode_ || !dropAtInput_[u]);
                        break;
                    default:
                        plain = logMode_ || !dropAtInput_[u];
                        break;
                }
            }
            plain_[slot][u] = plain;
            if (!plain) {
                ++stops;
                lastStop = c;
            }
        }
        soleStop_[slot] = stops == 256 ? NoPlainByte : stops == 1 ? lastStop : -1;
        dropsRun_[slot] = !keepsEveryByte_[slot] && filter_[slot] == Filter::Ignore;
    }
}

template <FramingMode Mode>
[[gnu::always_inline]] inline RecordEngine::ByteStep RecordEngine::ProcessByte(uint8_t received) {
    FramingState& f = framing_;

    // "Opto-RS": every other CR asks the device again; the CR after the prompt voids.
    if (received == 13 && config_.FlowControl == FlowControl::OptoRs) {
        if (f.PromptSent == 0) {
            if (ports_.Output) ports_.Output->QueueOutput("?\r");
            f.PromptSent = 1;
        } else {
            if (f.InRecord) f.VoidRecord = true;
            f.PromptSent = 0;
        }
    }

    const PreInput kind = preInputKind_[received];
    if (kind == PreInput::Ignore) {
        f.PrevSpace = received == 32;
        return ByteStep::Continue;
    }
    const uint8_t byte = preInputByte_[received];
    if (kind == PreInput::Void && f.InRecord) f.VoidRecord = true;

    if (!f.InRecord) {
        if (!startsRecord_[byte]) {
            f.PrevSpace = byte == 32;
            return ByteStep::Continue;
        }
        f.InRecord = true;
        if (kind == PreInput::Void) f.VoidRecord = true;
    }

    const ByteStep step = Place<Mode>(byte);
    if (step == ByteStep::Stop) return step;
    f.PrevSpace = byte == 32;
    return step;
}

void RecordEngine::NextField() {
    int16_t& index = framing_.FieldIndex;
    ++index;
    if (index > 40) index = 41;
}

int RecordEngine::FieldLengthOf(int index) const { return fieldLength_[static_cast<size_t>(index)]; }

[[gnu::always_inline]] inline void RecordEngine::Append(uint8_t byte, int slot, int filterIndex) {
    const auto u = static_cast<size_t>(filterIndex);
    if (!keepsEveryByte_[u]) {
        switch (filter_[u]) {
            case Filter::Numeric:
                if (!numericChar_[byte]) return;
                break;
            case Filter::Ignore:
                return;
            case Filter::ByteToHex:
                MakeRoomFor(slot);
                pending_[pendingLength_++] = HexDigits[byte >> 4];
                pending_[pendingLength_++] = HexDigits[byte & 15];
                return;
            case Filter::Printable:
                if (byte < 32 || byte == 127) return;  // no control character
                if (!logMode_ && dropAtInput_[byte]) return;
                break;
            default:
                if (!logMode_ && dropAtInput_[byte]) return;
                break;
        }
    }
    MakeRoomFor(slot);
    pending_[pendingLength_++] = static_cast<char>(byte);
}

// Pending bytes belong to one slot and leave room for two more characters.
[[gnu::always_inline]] inline void RecordEngine::MakeRoomFor(int slot) {
    if (slot != pendingSlot_ || pendingLength_ + 2 > pending_.size()) {
        FlushPending();
        pendingSlot_ = slot;
        if (slot > highestSlot_) highestSlot_ = slot;
    }
}

template <FramingMode Mode>
[[gnu::always_inline]] inline RecordEngine::ByteStep RecordEngine::Place(uint8_t byte) {
    FramingState& f = framing_;
    switch (Mode) {
        case FramingMode::TimeDelaySingleField:
            f.IdleTicks = 0;
            Append(byte, 1, f.FieldIndex);
            return ByteStep::Continue;

        case FramingMode::TimeDelayDelimited:
            f.IdleTicks = 0;
            if (byte != delimiter_) {
                Append(byte, f.FieldIndex, f.FieldIndex);
            } else if (!(spaceDelimiter_ && f.PrevSpace)) {
                NextField();
            }
            return ByteStep::Continue;

        case FramingMode::TimeDelayFixedLength:
            f.IdleTicks = 0;
            Append(byte, f.FieldIndex, f.FieldIndex);
            CountUp(f.FieldByteCount);
            if (f.FieldByteCount == FieldLengthOf(f.FieldIndex)) {
                NextField();
                f.FieldByteCount = 0;
            }
            return ByteStep::Continue;

        case FramingMode::ByteCount:
            Append(byte, f.FieldIndex, f.FieldIndex);
            CountUp(f.FieldByteCount);
            CountUp(f.RecordByteCount);
            if (f.FieldByteCount == FieldLengthOf(f.FieldIndex)) {
                NextField();
                f.FieldByteCount = 0;
                if (f.RecordByteCount == config_.RecordLength) {
                    f.FieldIndex = 1;
                    f.RecordByteCount = 0;
                    return RecordEnded(CompleteRecord());
                }
            }
            return ByteStep::Continue;

        case FramingMode::EndCharFixedLength:
            Append(byte, f.FieldIndex, f.FieldIndex);
            CountUp(f.FieldByteCount);
            if (f.FieldByteCount == FieldLengthOf(f.FieldIndex)) {
                NextField();
                f.FieldByteCount = 0;
            }
            if (endsRecord_[byte]) {
                f.FieldByteCount = 0;
                f.FieldIndex = 1;
                return RecordEnded(CompleteRecord());
            }
            return ByteStep::Continue;

        case FramingMode::EndCharDelimited:
            // With a single field the delimiter is data like any other byte, so an end
            // character that doubles as the delimiter still ends the record.
            if (byte != delimiter_ || config_.NumFields <= 1) {
                Append(byte, f.FieldIndex, f.FieldIndex);
                if (endsRecord_[byte]) {
                    f.FieldIndex = 1;
                    return RecordEnded(CompleteRecord());
                }
                return ByteStep::Continue;
            }
            if (!(spaceDelimiter_ && f.PrevSpace)) NextField();
            if (endsRecord_[byte] && f.FieldIndex > config_.NumFields) {
                f.FieldIndex = 1;
                return RecordEnded(CompleteRecord());
            }
            return ByteStep::Continue;
    }
    return ByteStep::Continue;
}

}  // namespace tessaron
