#include <cstdio>

#include "app/commands.h"
#include "app/headless_runner.h"

namespace tessaron {

int HeadlessCommand(const Arguments& args) {
    HeadlessOptions options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--port") {
            if (i + 1 >= args.size()) {
                std::fprintf(stderr, "tessaron: --port needs COMn=PATH\n");
                return 2;
            }
            options.PortOverrides.push_back(args[++i]);
        } else if (arg == "--on-log-error=retry" || arg == "--on-log-error=exit") {
            options.ExitOnLogError = arg == "--on-log-error=exit";
        } else if (arg.rfind("--on-log-error", 0) == 0) {
            std::fprintf(stderr, "tessaron: --on-log-error is retry or exit, not \"%s\"\n", arg.c_str());
            return 2;
        } else if (arg.rfind("--port=", 0) == 0) {
            options.PortOverrides.push_back(arg.substr(7));
        } else if (arg == "--no-reconnect") {
            options.NoReconnect = true;
        } else if (arg == "--mqtt") {
            if (i + 1 >= args.size()) {
                std::fprintf(stderr, "tessaron: --mqtt needs a broker URL (mqtt://HOST[:PORT])\n");
                return 2;
            }
            options.MqttUrl = args[++i];
        } else if (arg.rfind("--mqtt=", 0) == 0) {
            options.MqttUrl = arg.substr(7);
        } else if (options.ConfigFile.empty() && (arg.empty() || arg[0] != '-' || arg == "-")) {
            options.ConfigFile = arg;
        } else {
            std::fprintf(stderr, "tessaron: unexpected argument \"%s\"\n", arg.c_str());
            return 2;
        }
    }
    if (options.ConfigFile.empty()) {
        std::fprintf(stderr,
                     "usage: tessaron --headless FILE [--port COMn=PATH]... [--mqtt URL] "
                     "[--on-log-error=retry|exit] [--no-reconnect]\n");
        return 2;
    }
    return RunHeadless(options);
}

}  // namespace tessaron
