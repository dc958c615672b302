// The record engine: received bytes in, finished field values out, handed to delivery.
// One object per activation holds the framing state, the transfer table and the lookups
// derived from the configuration; the field table and the configuration belong to the caller.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/configuration.h"
#include "engine/engine_ports.h"
#include "engine/expression.h"
#include "engine/field_table.h"
#include "engine/format.h"
#include "engine/framing.h"
#include "engine/record_transfer_table.h"
#include "ports/clock.h"
#include "ports/sound.h"

namespace tessaron {

// Receives each completed, processed record (the transfer dispatcher).
class RecordDelivery {
public:
    virtual ~RecordDelivery() = default;
    // Delivers slots 1..NumFields; true when polling must stop for this tick.
    virtual bool Deliver() = 0;
};

class RecordEngine {
public:
    // The most bytes one slot of the field table holds while a record is being received.
    static constexpr size_t MaxSlotBytes = size_t{1} << 20;

    // Any port may be left null: the step that needs it is skipped.
    struct Ports {
        InputSource* Input = nullptr;
        OutputQueue* Output = nullptr;
        Sound* Beeper = nullptr;
        RecordDelivery* Delivery = nullptr;
        Clock* Time = nullptr;  // the session's clock (kept for the caller; framing counts ticks)
        // Formats of the fields; null: the standard locale of the decimal separator.
        const FormatLocale* Locale = nullptr;
        RandomState* Random = nullptr;  // rnd() state; null: the program-wide one
    };

    RecordEngine(const Configuration& config, FieldTable& fields);

    void SetPorts(const Ports& ports) { ports_ = ports; }

    // What the activation prepares: framing state initialised (PrevSpace kept), framing mode
    // and end characters derived, transfer table built, slots 1..40 emptied.
    // decimalSeparator is the system's ("." or ","); specialBeep non-zero selects a system
    // message sound instead of the standard beep.
    void Activate(char decimalSeparator, long specialBeep = 0);

    // The tick's poll: reads and frames the available bytes, then ends a time-delay record
    // whose silence is complete; true when it stopped early because the delivery asked to
    // stop polling (acquisition suspended after a record). One call does a bounded amount of
    // work (PollByteBudget bytes or PollTimeBudgetMs): what is left waits in the input, in
    // order, for ReadMoreInput or the next tick.
    bool PollInput();
    // Goes on reading between ticks after the budget ran out (not a tick: no silence is
    // counted); true when the delivery asked to stop polling.
    bool ReadMoreInput();
    // True when the last poll left bytes unread because its budget ran out, or bytes taken
    // from the input wait in the engine.
    bool InputPending() const { return budgetRanOut_ || blockPos_ < blockEnd_; }
    // While on, a poll stops right after a record ends (the rest stays in the input): a
    // reload waits for the record in progress to end.
    void SetStopAtRecordEnd(bool on) { stopAtRecordEnd_ = on; }
    // No record is being received: nothing placed since the last one ended.
    bool AtRecordBoundary() const { return !framing_.InRecord && pendingLength_ == 0; }
    // The bytes taken from the input and not framed yet, handed back in order (the engine
    // then holds none).
    std::string TakeUnframedInput();
    // Undoes the framing of the record being received when all its bytes are still at hand
    // (it began in the block taken last): they become unframed input again, to be framed
    // whole, and the engine is at a record boundary. False when its start has gone (it began
    // in an earlier block); nothing changes then. True at a boundary.
    bool RewindPartialRecord();
    // Bytes taken from the input since the engine was made.
    uint64_t BytesTaken() const { return bytesTaken_; }
    // Ticks that were not run (the tick slept while nothing could happen): counted as silence
    // the way the ticks would have counted it.
    void SkipTicks(uint32_t ticks);
    // Whether the pre-transfer translation keeps what it replaced in the field table
    // (FieldTable::BeforeTranslation), for the outlets; off while nobody listens.
    void KeepBeforeTranslation(bool keep) { keepBeforeTranslation_ = keep; }

    static constexpr size_t PollByteBudget = size_t{1} << 20;
    static constexpr uint32_t PollTimeBudgetMs = 20;
    static constexpr size_t InputBlockBytes = size_t{64} << 10;
    // At most this many records between two readings of the clock within one poll.
    static constexpr uint32_t ClockStride = 64;
    // FieldIndex 1 and the counters 0, not in a record (void, space and prompt states kept).
    void ResetFraming();
    // The device has gone: the record being received is dropped (its fields emptied, the
    // framing reset, a void record forgotten) so that no part of it is ever delivered as a
    // record. True when there was such a record.
    bool DiscardPartialRecord();

    // What byte b contributes to field fieldIndex (0, 1 or 2 characters).
    std::string FilterChar(uint8_t b, int fieldIndex) const;
    // Acknowledgement, beep, void records, ProcessFields and Deliver; true: stop polling.
    bool CompleteRecord();
    // Number-base conversion, math expression, format and pre-transfer translation of
    // fields 1..NumFields in ascending order.
    void ProcessFields();

    FramingState& Framing() { return framing_; }
    const FramingState& Framing() const { return framing_; }
    const TransferTable& Transfer() const { return transfer_; }
    const Configuration& Config() const { return config_; }
    FieldTable& Fields() { return fields_; }
    char DecimalSeparator() const { return decimalSeparator_; }

private:
    enum class Filter : uint8_t { None, Ignore, Numeric, ByteToHex, Hex, Octal, Printable };
    enum class PreInput : uint8_t { Translate, Ignore, Void };

    // Reads bytes framed as Mode until the input is empty (false), polling must stop (true)
    // or a record ended (std::nullopt).
    template <FramingMode Mode>
    std::optional<bool> ReadBytes(size_t& budget);
    bool ReadAvailable();
    bool RefillBlock();
    size_t PlainRun(const char* from, const char* end) const;
    void AppendRun(int slot, const char* data, size_t size);
    void BuildPlainTables();
    enum class ByteStep : uint8_t { Continue, RecordEnded, Stop };
    static ByteStep RecordEnded(bool stop) { return stop ? ByteStep::Stop : ByteStep::RecordEnded; }
    template <FramingMode Mode>
    ByteStep ProcessByte(uint8_t received);
    template <FramingMode Mode>
    ByteStep Place(uint8_t byte);
    void Append(uint8_t byte, int slot, int filterIndex);
    void MakeRoomFor(int slot);
    void NextField();
    int FieldLengthOf(int index) const;
    void TranslateSlot(int i);
    void FlushPending();
    void AppendToSlot(int slot, std::string_view text);

    const Configuration& config_;
    FieldTable& fields_;
    Ports ports_;
    FramingState framing_;
    TransferTable transfer_{};
    char decimalSeparator_ = '.';
    long specialBeep_ = 0;
    bool keepBeforeTranslation_ = false;
    FormatLocale defaultLocale_;
    // Each field's expression and format as prepared for evaluation (ProcessFields).
    std::array<std::unique_ptr<PreparedExpression>, Configuration::MaxFields + 1> expressions_{};
    std::array<std::unique_ptr<PreparedFormat>, Configuration::MaxFields + 1> formats_{};

    // Lookups derived at activation so that each byte costs the same whatever the record.
    std::array<PreInput, 256> preInputKind_{};
    std::array<uint8_t, 256> preInputByte_{};  // the byte itself unless translated
    std::array<bool, 256> startsRecord_{};
    std::array<bool, 256> endsRecord_{};
    std::array<bool, 256> numericChar_{};
    std::array<bool, 256> dropAtInput_{};       // transfer table entry is the single NUL
    std::array<bool, 256> identityTransfer_{};  // transfer table entry is the character itself
    bool transferIsIdentity_ = false;           // every entry of the transfer table is identityTransfer_
    std::array<Filter, FieldTable::Slots> filter_{};
    // The field's filter takes every byte as it is (no filter in Log To Disk mode).
    std::array<bool, FieldTable::Slots> keepsEveryByte_{};
    std::array<int, FieldTable::Slots> fieldLength_{};
    int delimiter_ = -1;  // the delimiter byte, -1 when Delimiter is not one character
    bool spaceDelimiter_ = false;
    bool logMode_ = false;
    int highestSlot_ = 0;  // highest slot appended to since the last record ended
    // Bytes for slot pendingSlot_ not yet appended to it; flushed whenever the slot changes,
    // before a record completes and at the end of every poll, so outside the engine the
    // slots always hold everything placed.
    std::array<char, 256> pending_{};
    size_t pendingLength_ = 0;
    int pendingSlot_ = 0;

    // A block taken from the input and not yet framed (kept across polls, in order).
    std::vector<char> block_;
    size_t blockPos_ = 0;
    size_t blockEnd_ = 0;
    bool budgetRanOut_ = false;
    bool stopAtRecordEnd_ = false;
    // Where in block_ the record being received began, while it is known (same block).
    size_t recordStart_ = 0;
    bool recordStartKnown_ = false;
    uint64_t bytesTaken_ = 0;
    // plain_[slot][b]: byte b, received inside a record while slot receives, goes into the
    // slot unchanged and has no other effect, so a run of such bytes is copied in one piece.
    std::array<std::array<bool, 256>, FieldTable::Slots> plain_{};
    // The one byte that is not plain for the slot (found with memchr), -1 when there are more,
    // NoPlainByte when no byte is plain.
    static constexpr int NoPlainByte = -2;
    std::array<int, FieldTable::Slots> soleStop_{};
    std::array<bool, FieldTable::Slots> dropsRun_{};  // the slot's filter drops every plain byte
};

}  // namespace tessaron
