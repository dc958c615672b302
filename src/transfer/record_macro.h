// The text of one delivered record: the record preamble, then each field's text followed by
// its postamble, with the date and time placeholders expanded. Typed as a keystroke macro in
// Send Keystrokes mode, appended as it is in Log To Disk mode.
#pragma once

#include <string>

#include "config/configuration.h"
#include "engine/field_table.h"
#include "ports/clock.h"

namespace tessaron {

// Reads slots 1..NumFields; empties nothing.
std::string BuildRecordMacro(const Configuration& config, const FieldTable& fields, Clock& clock);
// The same text written into macro (its old content replaced), so a caller can reuse one buffer.
void BuildRecordMacro(const Configuration& config, const FieldTable& fields, Clock& clock,
                      std::string& macro);
// The same text appended to out.
void AppendRecordMacro(const Configuration& config, const FieldTable& fields, Clock& clock, std::string& out);

}  // namespace tessaron
