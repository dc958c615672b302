#include "platform/headless/stderr_log.h"

#include <cstdlib>

namespace tessaron {

namespace {

// Every line break (CR LF, CR or LF) as with, the text's last line break dropped.
std::string JoinLines(const std::string& text, const std::string& with) {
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

bool StderrLog::ToJournal() {
    const char* stream = std::getenv("JOURNAL_STREAM");
    return stream && *stream;
}

StderrLog::StderrLog(std::FILE* out) : StderrLog(out, ToJournal()) {}

void StderrLog::Write(LogPriority priority, const std::string& text) {
    const std::string name = std::string(StderrProgramName) + ": ";
    std::string line;
    if (journal_) {
        line = "<" + std::to_string(static_cast<int>(priority)) + ">" + name + JoinLines(text, " / ");
    } else {
        line = name + JoinLines(text, "\n" + name);
    }
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), out_);
    std::fflush(out_);
}

void HeadlessMessage(LogPriority priority, const std::string& text) {
    static StderrLog log;
    log.Write(priority, text);
}

}  // namespace tessaron
