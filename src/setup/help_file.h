// Where the manual that Help > Index opens is found: the README installed with the program,
// wherever a package put it (plain or gzip-compressed), or the one of a source tree.
#pragma once

#include <string>
#include <vector>

namespace tessaron {

struct HelpFileSearch {
    std::string ProgramDir;        // the folder of the running program
    std::string InstalledDocDir;   // the documentation folder the build was configured for
    std::string DataDirsVariable;  // $XDG_DATA_DIRS as it is; empty: /usr/local/share:/usr/share
};

// Every place looked at, in order: beside the program's own share/ tree (so an unpacked or
// relocated install finds its own copy), beside the program and above it in a build tree, the
// configured documentation folder, then doc/tessaron/ in each data folder. Each place gives
// README.md and then README.md.gz.
std::vector<std::string> HelpFileCandidates(const HelpFileSearch& search);

// The first candidate that is a regular file (or a link to one); empty when there is none.
std::string FindHelpFile(const HelpFileSearch& search);

bool IsCompressedHelpFile(const std::string& path);

}  // namespace tessaron
