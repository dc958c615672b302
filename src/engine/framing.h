// The framing state: how received bytes are cut into records and fields.
#pragma once

#include <cstdint>
#include <string>

#include "config/configuration.h"

namespace tessaron {

// Which placement rules apply; derived once at activation.
enum class FramingMode : uint8_t {
    EndCharDelimited,      // a CR or an end character ends the record; also single-field records
    EndCharFixedLength,    // fixed-length fields, ended by a CR or an end character
    TimeDelaySingleField,  // a silent interval ends the record; everything goes to field 1
    TimeDelayDelimited,    // a silent interval ends the record; fields split at the delimiter
    TimeDelayFixedLength,  // a silent interval ends the record; fixed-length fields
    ByteCount,             // the record ends after RecordLength bytes
};

FramingMode DeriveFramingMode(int16_t endOfRecordEvent, int16_t recordStructure);
// The characters that end a record in the end-character modes: CR alone, or
// EndOfRecordChars for the special-character end event.
std::string DeriveEndChars(const Configuration& config);

// Kept across ticks from activation to the closing of the runtime window.
struct FramingState {
    FramingMode Mode = FramingMode::EndCharDelimited;
    std::string EndChars = "\r";
    int16_t FieldIndex = 1;       // slot that receives the next byte, 1..41
    int16_t FieldByteCount = 0;   // bytes placed into the current field (fixed-length modes)
    int16_t RecordByteCount = 0;  // bytes placed into the record (byte-count mode)
    int16_t IdleTicks = 0;        // ticks since the last placed byte, kept to 8 bits
    bool InRecord = false;
    bool VoidRecord = false;  // the record being received is discarded at its end
    bool PrevSpace = false;   // the previous byte processed was a space
    int32_t PromptSent = 0;   // "Opto-RS" prompt state, 0 or 1
};

}  // namespace tessaron
