#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>

#include "app/commands.h"

namespace {

const char* const HelpText =
    "Usage:\n"
    "  tessaron [FILE]                      start the desktop program; FILE is activated at once\n"
    "  tessaron --headless FILE [--port COMn=PATH]... [--mqtt URL] [--on-log-error=retry|exit]\n"
    "                                       run FILE in Normal Mode without any window\n"
    "  tessaron --print-config FILE         print every saved member of FILE\n"
    "  tessaron --convert IN OUT            read IN (any format) and write OUT (current format)\n"
    "  tessaron --replay CONFIG BURST... [--now YYYY-MM-DDTHH:MM:SS] [--decimal-separator ,]\n"
    "                                       feed captured bytes through CONFIG, print JSON lines\n"
    "  tessaron --version                   print the version\n"
    "  tessaron --help                      print this text\n"
    "\n"
    "Options of the desktop program and --headless:\n"
    "  --port COMn=PATH                     use device PATH for COMn during this run\n"
    "  --mqtt URL                           publish every record to this MQTT broker\n"
    "                                       (mqtt://HOST[:PORT] or mqtts://HOST[:PORT])\n";

tessaron::Arguments Rest(int argc, char** argv, int from) {
    tessaron::Arguments args;
    for (int i = from; i < argc; ++i) args.emplace_back(argv[i]);
    return args;
}

}  // namespace

int main(int argc, char** argv) {
    // A closed stdout or stderr must not kill the program (and leave the port's lock behind):
    // writes then fail with EPIPE like any other write error.
    std::signal(SIGPIPE, SIG_IGN);
    const std::string first = argc > 1 ? argv[1] : "";
    if (first == "--version") {
        std::printf("Tessaron %s\n", TESSARON_VERSION);
        return 0;
    }
    if (first == "--help" || first == "-h") {
        std::fputs(HelpText, stdout);
        return 0;
    }
    if (first == "--print-config") return tessaron::PrintConfigCommand(Rest(argc, argv, 2));
    if (first == "--convert") return tessaron::ConvertCommand(Rest(argc, argv, 2));
    if (first == "--replay") return tessaron::ReplayCommand(Rest(argc, argv, 2));
    if (first == "--headless") return tessaron::HeadlessCommand(Rest(argc, argv, 2));
    return tessaron::DesktopCommand(argc, argv);
}
