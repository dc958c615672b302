#include "options.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <iterator>
#include <string_view>

#include "text_escapes.h"

namespace instrument {

const char* const UsageText =
    "Usage: tessaron-instrument [--interval MS] [--text TEXT | --file PATH [--rate BYTES_PER_SEC]]\n"
    "                           [--count N]\n"
    "       tessaron-instrument -V | --version | -h | --help\n"
    "Plays a serial instrument on a new pseudo terminal and prints the terminal's path first.\n"
    "By default a balance sends a reading such as \"   12.50 g\" CR LF every second.\n"
    "  --interval MS   time between readings (default 1000)\n"
    "  --text TEXT     send TEXT instead of balance readings; \\r \\n \\t \\0 \\\\ and \\xHH escapes\n"
    "  --file PATH     send the bytes of PATH instead, paced by --rate (default 960 bytes/s)\n"
    "  --count N       end after N readings (file: N passes; default no limit, file once)\n"
    "  -V, --version   print the version\n"
    "  -h, --help      print this text\n"
    "Bytes Tessaron sends back are printed as lines \"received: ...\". Ends on Ctrl+C.\n";

namespace {

// Far above any useful interval or rate (11 days, 1 GB/s), and low enough that the pacing
// arithmetic in milliseconds cannot overflow.
constexpr long MaxPacing = 1'000'000'000;

bool ParsePositive(std::string_view text, long minimum, long& value, long maximum = LONG_MAX) {
    long parsed = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    if (error != std::errc() || end != text.data() + text.size() || parsed < minimum || parsed > maximum)
        return false;
    value = parsed;
    return true;
}

// Every option but --help and --version takes a value.
constexpr std::string_view ValueOptions[] = {"--interval", "--text", "--file", "--rate", "--count"};

}  // namespace

bool ParseOptions(int argc, char** argv, Options& options, std::string& error) {
    bool countGiven = false;
    bool rateGiven = false;
    bool textGiven = false;
    bool fileGiven = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            options.Help = true;
            return true;
        }
        if (arg == "--version" || arg == "-V") {
            options.Version = true;
            return true;
        }
        if (std::find(std::begin(ValueOptions), std::end(ValueOptions), arg) == std::end(ValueOptions)) {
            error = "unknown option " + std::string(arg);
            return false;
        }
        if (i + 1 >= argc) {
            error = "missing value after " + std::string(arg);
            return false;
        }
        const std::string_view value = argv[++i];
        if (arg == "--interval") {
            if (!ParsePositive(value, 1, options.IntervalMs, MaxPacing)) {
                error = "--interval needs a number of milliseconds from 1 to 1000000000";
                return false;
            }
        } else if (arg == "--text") {
            auto text = Unescape(value);
            if (!text) {
                error = "--text has a broken escape (use \\r \\n \\t \\0 \\\\ or \\xHH)";
                return false;
            }
            options.Mode = Play::Text;
            options.Text = *text;
            textGiven = true;
        } else if (arg == "--file") {
            options.Mode = Play::File;
            options.FilePath = value;
            fileGiven = true;
        } else if (arg == "--rate") {
            if (!ParsePositive(value, 1, options.Rate, MaxPacing)) {
                error = "--rate needs a number of bytes per second from 1 to 1000000000";
                return false;
            }
            rateGiven = true;
        } else if (arg == "--count") {
            if (!ParsePositive(value, 0, options.Count)) {
                error = "--count needs a number (0 for no limit)";
                return false;
            }
            countGiven = true;
        } else {
            error = "unknown option " + std::string(arg);
            return false;
        }
    }
    if (textGiven && fileGiven) {
        error = "--text and --file exclude each other";
        return false;
    }
    if (rateGiven && options.Mode != Play::File) {
        error = "--rate goes with --file";
        return false;
    }
    if (options.Mode == Play::File && !countGiven) options.Count = 1;
    return true;
}

}  // namespace instrument
