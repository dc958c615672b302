// The configuration file writer as a pure function: the bytes of the current format.
#pragma once

#include <string>

#include "config/configuration.h"

namespace tessaron {

// Longest string the counted raw block can give back (its lengths are 16-bit).
inline constexpr size_t MaxCountedLength = 32767;

// Why config cannot be saved faithfully, naming the member; empty when it can. Refused: a
// counted string longer than MaxCountedLength, a line break in a value stored on one line,
// an empty delimiter, a pre-input entry that is neither one character nor
// "Ignore"/"Void Record", a character translation table that is not 256 characters long.
std::string FindUnstorableMember(const Configuration& config);

// The whole file in the current format, CR LF line ends.
std::string FormatConfigFile(const Configuration& config);

// One number line: a blank (or "-" when negative), the digits, a blank, CR LF.
std::string NumberLine(long long value);

}  // namespace tessaron
