// The pre-transfer translation of the configured transfer mode, one text per character code.
#pragma once

#include <array>
#include <string>

#include "config/configuration.h"

namespace tessaron {

using TransferTable = std::array<std::string, 256>;

// DDE Server: DdeTransTable; Send Keystrokes: KeyTransTable with "NUL" as the NUL character;
// Log To Disk and any other mode: LogTransTable.
TransferTable BuildTransferTable(const Configuration& config);

}  // namespace tessaron
