#include "platform/headless/stderr_log.h"

#include <cstdlib>

namespace tessaron {

namespace {

bool JournalStreamSet() {
    const char* stream = std::getenv("JOURNAL_STREAM");
    return stream && *stream;
}

// Every line break (CR LF, CR or LF) as with, the text's last line break dropped.
std::string JoinLines(const std::string& text, const char* with) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n') {
            out += text[i];
            continue;
        }
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        if (i + 1 < text.size()) out += with;
    }
    return out;
}

}  // namespace

StderrLog::StderrLog(std::FILE* out) : StderrLog(out, JournalStreamSet()) {}

void StderrLog::Write(LogPriority priority, const std::string& text) {
    std::string line;
    if (journal_) {
        line = "<" + std::to_string(static_cast<int>(priority)) + ">" + JoinLines(text, " / ");
    } else {
        line = JoinLines(text, "\n");
    }
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), out_);
    std::fflush(out_);
}

void HeadlessMessage(LogPriority priority, const std::string& text) {
    static StderrLog log;
    log.Write(priority, "tessaron: " + text);
}

}  // namespace tessaron
