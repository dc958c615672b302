// Activation of the record engine and the per-byte input filter.
#include <algorithm>

#include "config/modes.h"
#include "engine/engine.h"

namespace tessaron {

namespace {

constexpr char HexDigits[] = "0123456789ABCDEF";

// What the filter "T" keeps: no control character (the CR and LF that end a record among them).
bool IsControl(uint8_t b) { return b < 32 || b == 127; }

}  // namespace

RecordEngine::RecordEngine(const Configuration& config, FieldTable& fields)
    : config_(config), fields_(fields) {}

void RecordEngine::Activate(char decimalSeparator, long specialBeep) {
    decimalSeparator_ = decimalSeparator;
    specialBeep_ = specialBeep;
    defaultLocale_ = decimalSeparator == ',' ? FormatLocale::Comma() : FormatLocale::Dot();

    const bool prevSpace = framing_.PrevSpace;  // survives activations
    framing_ = FramingState{};
    framing_.PrevSpace = prevSpace;
    framing_.Mode = DeriveFramingMode(config_.EndOfRecordEvent, config_.RecordStructure);
    framing_.EndChars = DeriveEndChars(config_);

    transfer_ = BuildTransferTable(config_);
    logMode_ = config_.TransferMode == TransferMode::LogToDisk;

    const std::string numeric = std::string("1234567890-") + decimalSeparator;
    for (int c = 0; c < 256; ++c) {
        const auto u = static_cast<size_t>(c);
        const char ch = static_cast<char>(c);
        const std::string& t = config_.PreInputTable[u];
        preInputByte_[u] = static_cast<uint8_t>(c);
        if (t == "Ignore") {
            preInputKind_[u] = PreInput::Ignore;
        } else if (t == "Void Record") {
            preInputKind_[u] = PreInput::Void;
        } else {
            // An empty entry leaves the byte as it is.
            preInputKind_[u] = PreInput::Translate;
            preInputByte_[u] = t.empty() ? static_cast<uint8_t>(c) : static_cast<uint8_t>(t[0]);
        }

        numericChar_[u] = numeric.find(ch) != std::string::npos;
        switch (StoredAs<StartOfRecordEvent>(config_.StartOfRecordEvent)) {
            case StartOfRecordEvent::AlphaNumericChar:
                startsRecord_[u] = c >= 32 && c <= 126;
                break;
            case StartOfRecordEvent::NumericChar:
                startsRecord_[u] = numericChar_[u];
                break;
            case StartOfRecordEvent::SpecialChar:
                startsRecord_[u] = config_.StartOfRecordChars.find(ch) != std::string::npos;
                break;
            default:
                startsRecord_[u] = true;
                break;
        }
        endsRecord_[u] = framing_.EndChars.find(ch) != std::string::npos;
        dropAtInput_[u] = transfer_[u].size() == 1 && transfer_[u][0] == '\0';
        identityTransfer_[u] = transfer_[u].size() == 1 && transfer_[u][0] == ch;
    }
    transferIsIdentity_ =
        std::all_of(identityTransfer_.begin(), identityTransfer_.end(), [](bool b) { return b; });

    filter_.fill(Filter::None);
    fieldLength_.fill(0);
    for (int i = 1; i <= Configuration::MaxFields; ++i) {
        const auto u = static_cast<size_t>(i);
        const std::string& code = config_.FieldFilter[u];
        if (code == "I")
            filter_[u] = Filter::Ignore;
        else if (code == "N")
            filter_[u] = Filter::Numeric;
        else if (code == "B")
            filter_[u] = Filter::ByteToHex;
        else if (code == "H")
            filter_[u] = Filter::Hex;
        else if (code == "O")
            filter_[u] = Filter::Octal;
        else if (code == "T")
            filter_[u] = Filter::Printable;
        fieldLength_[u] = config_.FieldLength[u];
    }
    // The overflow slot has no length of its own: every byte placed there completes a field.
    fieldLength_[41] = 1;
    for (size_t u = 0; u < FieldTable::Slots; ++u) {
        const Filter f = filter_[u];
        keepsEveryByte_[u] = logMode_ && (f == Filter::None || f == Filter::Hex || f == Filter::Octal);
    }

    delimiter_ = config_.Delimiter.size() == 1 ? static_cast<uint8_t>(config_.Delimiter[0]) : -1;
    spaceDelimiter_ = config_.Delimiter == " ";
    BuildPlainTables();
    blockPos_ = blockEnd_ = 0;
    budgetRanOut_ = false;

    fields_.Empty(1, FieldTable::Slots - 1);
    highestSlot_ = 0;
    pendingLength_ = 0;
    pendingSlot_ = 0;
}

std::string RecordEngine::FilterChar(uint8_t b, int fieldIndex) const {
    const Filter f = fieldIndex >= 0 && fieldIndex < FieldTable::Slots
                         ? filter_[static_cast<size_t>(fieldIndex)]
                         : Filter::None;
    const char s = static_cast<char>(b);
    switch (f) {
        case Filter::Numeric:
            return numericChar_[b] ? std::string(1, s) : std::string();
        case Filter::Ignore:
            return {};
        case Filter::ByteToHex:
            return {HexDigits[b >> 4], HexDigits[b & 15]};
        case Filter::Printable:
            if (IsControl(b)) return {};
            [[fallthrough]];
        default:
            if (logMode_ || !dropAtInput_[b]) return std::string(1, s);
            return {};
    }
}

}  // namespace tessaron
