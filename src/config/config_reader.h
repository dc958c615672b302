// The configuration file reader as a pure function over the file's bytes.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "config/config_file.h"
#include "config/configuration.h"

namespace tessaron {

// The format a first line names; any line other than the old headers is read as current.
ConfigFormat FormatOfHeader(std::string_view firstLine);
bool IsKnownHeader(std::string_view firstLine);

struct ParsedConfigFile {
    ConfigFormat Format = ConfigFormat::Current;
    bool Complete = false;
    std::string Problem;  // the first fault, empty when Complete
    // Version 1.1 only: the line after the data, when the file has more data.
    std::optional<std::string> LegacyMessage;
};

// Reads bytes over config's members in the format the first line names. Members the format
// lacks, and every member after a fault, keep their values. Does not touch ConfigFileName,
// ConfigLoaded or ConfigChanged. A complete version 1.1 file in DDE Server mode copies the
// last non-empty field postamble of fields 1..NumFields into DdeCommand.
ParsedConfigFile ParseConfigFile(std::string_view bytes, Configuration& config);

}  // namespace tessaron
