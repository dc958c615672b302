// The port analyzer's "Save Received...": asks for a file and writes the received bytes to
// it unchanged (for tessaron --replay); a file that cannot be written is reported.
#pragma once

#include <string>
#include <string_view>

#include "ports/user_prompts.h"

namespace tessaron {

// Writes `bytes` to `path`, replacing what it held. False when the file cannot be written.
bool WriteReceivedBytes(const std::string& path, std::string_view bytes);

void SaveReceivedBytes(UserPrompts& prompts, std::string_view bytes);

}  // namespace tessaron
