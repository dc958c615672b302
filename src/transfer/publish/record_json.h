// The JSON text of a published record:
//   {"record":12,"time":"2026-12-18T15:04:05.123+01:00","fields":["12.50","g"]}
// Field texts are 8-bit program text (Windows-1252) and come out as UTF-8 (transfer/json_string).
#pragma once

#include <string>

#include "transfer/outlet.h"

namespace tessaron {

// ISO 8601 local time with milliseconds and the offset from UTC ("Z" never: always +hh:mm).
std::string IsoLocalTime(const LocalDateTime& time);
std::string RecordJson(const DeliveredRecord& record);
// The same text written into out (its old content replaced), so a caller can reuse one buffer.
void WriteRecordJson(const DeliveredRecord& record, std::string& out);

}  // namespace tessaron
