// The port analyzer's "Capture...": asks for a file and writes the session to it, either as
// the raw bytes received (for `tessaron --replay` and `tessaron-instrument --file`) or, for a
// name ending in ".txt", as the timestamped hex text of the Timestamps view.
#pragma once

#include <string>

#include "monitor/port_monitor.h"
#include "ports/user_prompts.h"

namespace tessaron {

enum class CaptureFormat { RawBytes, TimestampedHex };

// The format a chosen file name asks for.
CaptureFormat CaptureFormatFor(const std::string& path);

// Writes the capture to `path`, replacing what it held. False with `reason` set on failure.
bool WriteCapture(const PortMonitor& monitor, const std::string& path, CaptureFormat format,
                  std::string& reason);

void SaveCapture(UserPrompts& prompts, const PortMonitor& monitor);

}  // namespace tessaron
