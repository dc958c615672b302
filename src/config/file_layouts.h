// Where each member of the table stands in the three configuration file formats: every
// format is the sequence of what follows its header line, in file order. The reader reads
// all three by it, the writer writes the current format by it.
#pragma once

#include <span>

#include "config/config_file.h"
#include "config/members.h"

namespace tessaron {

// How one value is stored.
enum class Stored {
    Line,       // the member's own line: a number line for numbers and flags (-1 / 0), a text line
    CharCode,   // a number line with the code of the text's one character (the delimiter)
    CodeLines,  // 256 number lines, the codes of the text's 256 characters (a translation table)
    PreInput,   // "Ignore" or "Void Record" as a text line, any other entry as a character-code line
    Length,     // a number line with the text's length; its characters come later, as Raw
    Raw,        // the text's characters alone, as many as its Length said
    Counted,    // a length line followed directly by that many characters
    FirstChar,  // a text line whose first character is the text; the rest is skipped
    WholeLine,  // a text line that must not be empty
    Skipped,    // a text line of no member
    Discarded,  // a number line of no member
    Digits,     // the number's decimal digits without blanks; read as the line's number, rounded
};

struct FileSlot {
    const MemberRow* Member = nullptr;  // null for Skipped and Discarded
    int Index = -1;                     // the entry of an array member
    Stored How = Stored::Line;
    // Files of older versions end before this slot: from the first absent one on, the rest
    // of the file is not read and that is no fault.
    bool Optional = false;
};

// The slots after the header line of a format.
std::span<const FileSlot> LayoutOf(ConfigFormat format);

}  // namespace tessaron
