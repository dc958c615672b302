// Command line of tessaron-instrument.
#pragma once

#include <string>

namespace instrument {

enum class Play { Balance, Text, File };

struct Options {
    Play Mode = Play::Balance;
    long IntervalMs = 1000;
    std::string Text;      // --text, escapes resolved
    std::string FilePath;  // --file
    long Rate = 960;       // --rate, bytes per second of a file replay (a 9600 baud line)
    long Count = 0;        // readings (or file passes) before ending; 0 = no limit
    bool Help = false;
    bool Version = false;
};

// False with `error` set when the command line is not usable.
bool ParseOptions(int argc, char** argv, Options& options, std::string& error);

extern const char* const UsageText;

}  // namespace instrument
