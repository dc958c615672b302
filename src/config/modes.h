// The modes a configuration chooses, with the values its file stores. Configuration keeps
// the stored 16-bit numbers (a file may hold any value, and each reader decides what an
// unknown one means); these names say what the numbers are. Compare a member with a name
// (`config.TransferMode == TransferMode::LogToDisk`), store one with Stored(), switch on
// one with StoredAs<Mode>().
#pragma once

#include <cstdint>
#include <type_traits>

namespace tessaron {

// `TransferMode`: where a completed record goes. Readers treat any value other than
// SendKeystrokes and DdeServer as LogToDisk.
enum class TransferMode : int16_t { SendKeystrokes = 0, DdeServer = 1, LogToDisk = 2 };

// `StartOfRecordEvent`: which received character starts a record.
enum class StartOfRecordEvent : int16_t {
    AnyChar = 0,
    AlphaNumericChar = 1,
    NumericChar = 2,
    SpecialChar = 3
};

// `EndOfRecordEvent`: what ends a record.
enum class EndOfRecordEvent : int16_t { CarriageReturn = 0, TimeDelay = 1, ByteCount = 2, SpecialChar = 3 };

// `RecordStructure`: how a record splits into fields.
enum class RecordStructure : int16_t { SingleField = 0, DelimitedFields = 1, FixedLengthFields = 2 };

// `FlowControl`: the handshake of the serial line.
enum class FlowControl : int16_t { None = 0, XonXoff = 1, Hardware = 2, OptoRs = 3 };

// How the runtime window was activated (not saved in the file; the numbers are the ones the
// command language and the runtime agree on).
enum class ActivationMode : int16_t { NotActive = 0, Normal = 1, VirtualInstrument = 2, Test = 3 };

template <typename Mode>
concept ConfigMode = std::is_same_v<Mode, TransferMode> || std::is_same_v<Mode, StartOfRecordEvent> ||
    std::is_same_v<Mode, EndOfRecordEvent> || std::is_same_v<Mode, RecordStructure> ||
    std::is_same_v<Mode, FlowControl> || std::is_same_v<Mode, ActivationMode>;

// The number a mode is stored as.
template <ConfigMode Mode>
constexpr int16_t Stored(Mode mode) {
    return static_cast<int16_t>(mode);
}

// A stored number as a mode (the value is kept even when it names none).
template <ConfigMode Mode>
constexpr Mode StoredAs(int16_t stored) {
    return static_cast<Mode>(stored);
}

// Not constrained by ConfigMode as the two functions above: clang forms the function type of a
// constrained operator before it checks the constraint, so comparing an int with another
// library's unscoped enum would deduce Mode = int and fail. The default argument drops it first.
template <typename Mode, std::enable_if_t<ConfigMode<Mode>, int> = 0>
constexpr bool operator==(int16_t stored, Mode mode) {
    return stored == Stored(mode);
}

}  // namespace tessaron
