#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "app/cli/command_line.h"
#include "app/commands.h"
#include "app/qt_message_log.h"
#include "app/station/keystroke_backend.h"

namespace {

// 0 when what went to stdout reached it; 1 (and a line on stderr) when it did not, such as
// on a full disk.
int WrittenOut() {
    if (std::fflush(stdout) == 0 && !std::ferror(stdout)) return 0;
    std::fprintf(stderr, "tessaron: cannot write to standard output: %s\n", std::strerror(errno));
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    // A closed stdout or stderr must not kill the program (and leave the port's lock behind):
    // writes then fail with EPIPE like any other write error.
    std::signal(SIGPIPE, SIG_IGN);
    using namespace tessaron;
    InstallQtMessageLog();
    const CommandLine line = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (!line.Error.empty()) return ReportUsageError(line.Error);
    SetKeystrokeOption(line.Keystrokes);
    switch (line.Which) {
        case Command::Version:
            std::printf("Tessaron %s\n", TESSARON_VERSION);
            return WrittenOut();
        case Command::Help:
            std::fputs(HelpText(), stdout);
            return WrittenOut();
        case Command::PrintConfig:
            return PrintConfigCommand(line.Operands);
        case Command::Convert:
            return ConvertCommand(line.Operands);
        case Command::New:
            return NewCommand(line.Operands);
        case Command::Set:
            return SetCommand(line.Operands);
        case Command::Replay:
            return ReplayCommand(line);
        case Command::Headless:
            return HeadlessCommand(line);
        case Command::ListPorts:
            return ListPortsCommand(line);
        case Command::Desktop:
            break;
    }
    return DesktopCommand(line, argv[0]);
}
