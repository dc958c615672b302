#include "engine/framing.h"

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

void RecordEngine::FlushPending() {
    if (pendingLength_ > 0) {
        std::string_view text(pending_.data(), pendingLength_);
        Value& slot = fields_[pendingSlot_];
        // A record that never ends (field lengths that never add up to the record length, a
        // silence count that can never match) must not take all memory with it: a slot keeps
        // at most MaxSlotBytes and drops the rest.
        const size_t held = slot.IsString() ? slot.AsString().size() : 0;
        text = text.substr(0, held < MaxSlotBytes ? MaxSlotBytes - held : 0);
        if (slot.IsEmpty() || !text.empty()) slot.AppendText(text);
    }
    pendingLength_ = 0;
    pendingSlot_ = 0;
}

bool RecordEngine::PollInput() {
    framing_.IdleTicks = static_cast<int16_t>((framing_.IdleTicks + 1) & 255);
    std::optional<bool> stop;
    while (ports_.Input && !stop) {
        switch (framing_.Mode) {
            case FramingMode::TimeDelaySingleField:
                stop = ReadBytes<FramingMode::TimeDelaySingleField>();
                break;
            case FramingMode::TimeDelayDelimited:
                stop = ReadBytes<FramingMode::TimeDelayDelimited>();
                break;
            case FramingMode::TimeDelayFixedLength:
                stop = ReadBytes<FramingMode::TimeDelayFixedLength>();
                break;
            case FramingMode::ByteCount:
                stop = ReadBytes<FramingMode::ByteCount>();
                break;
            case FramingMode::EndCharFixedLength:
                stop = ReadBytes<FramingMode::EndCharFixedLength>();
                break;
            case FramingMode::EndCharDelimited:
                stop = ReadBytes<FramingMode::EndCharDelimited>();
                break;
            default:
                stop = false;
                break;
        }
    }
    FlushPending();
    if (stop && *stop) return true;
    if (config_.EndOfRecordEvent == EndOfRecordEvent::TimeDelay && framing_.InRecord &&
        framing_.IdleTicks == config_.ClockTicks) {
        framing_.FieldIndex = 1;
        framing_.RecordByteCount = 0;
        framing_.FieldByteCount = 0;
        CompleteRecord();
    }
    return false;
}

void RecordEngine::ResetFraming() {
    pendingLength_ = 0;
    pendingSlot_ = 0;
    framing_.FieldIndex = 1;
    framing_.FieldByteCount = 0;
    framing_.RecordByteCount = 0;
    framing_.IdleTicks = 0;
    framing_.InRecord = false;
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
template <FramingMode Mode>
std::optional<bool> RecordEngine::ReadBytes() {
    uint8_t byte = 0;
    while (ports_.Input->ReadInputByte(byte) == 1) {
        const ByteStep step = ProcessByte<Mode>(byte);
        if (step == ByteStep::Stop) return true;
        // The delivery may have changed the ports or the framing: look again.
        if (step == ByteStep::RecordEnded) return std::nullopt;
    }
    return false;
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
