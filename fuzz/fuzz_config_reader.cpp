// Reads arbitrary bytes as a configuration file. A file the reader accepts whole and the
// writer can store must come back unchanged through the writer and the reader (but for
// what the current format does not hold).
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "config/config_dump.h"
#include "config/config_reader.h"
#include "config/config_writer.h"

using namespace tessaron;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    Configuration first;
    const ParsedConfigFile parsed = ParseConfigFile(bytes, first);
    const std::string dumped = DumpConfiguration(first);
    if (!parsed.Complete || !FindUnstorableMember(first).empty()) return 0;

    const std::string written = FormatConfigFile(first);
    Configuration second;
    const ParsedConfigFile again = ParseConfigFile(written, second);
    // Caption entry 0 belongs to no button: only the version 2.00 reader fills it, and the
    // current format does not store it. The current format keeps one delimiter character,
    // where version 1.1 kept a whole line.
    second.StringCaption[0] = first.StringCaption[0];
    if (second.Delimiter == first.Delimiter.substr(0, 1)) second.Delimiter = first.Delimiter;
    if (!again.Complete || again.Format != ConfigFormat::Current || DumpConfiguration(second) != dumped) {
        std::fprintf(stderr, "round trip changed the configuration: %s\n", again.Problem.c_str());
        std::abort();
    }
    return 0;
}
