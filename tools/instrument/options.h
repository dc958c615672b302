// Command line of tessaron-instrument.
#pragma once

#include <string>

namespace instrument {

enum class Play { Balance, Text, File };

struct Options {
    Play play = Play::Balance;
    long intervalMs = 1000;
    std::string text;      // --text, escapes resolved
    std::string filePath;  // --file
    long rate = 960;       // --rate, bytes per second of a file replay (a 9600 baud line)
    long count = 0;        // readings (or file passes) before ending; 0 = no limit
    bool help = false;
    bool version = false;
};

// False with `error` set when the command line is not usable.
bool ParseOptions(int argc, char** argv, Options& options, std::string& error);

extern const char* const UsageText;

}  // namespace instrument
