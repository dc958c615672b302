// The messages of a run without windows, on stderr. Under a service manager that sends
// stderr to the journal (JOURNAL_STREAM is set) each message is one line led by its syslog
// priority, "<3>" for errors, "<4>" for warnings and "<6>" for information, so that the
// journal files it at its level; on a terminal the lines stay as they are.
#pragma once

#include <cstdio>
#include <string>

namespace tessaron {

enum class LogPriority { Error = 3, Warning = 4, Information = 6 };

class StderrLog {
public:
    // journal: whether to write the journal's form; by default whether JOURNAL_STREAM is set.
    explicit StderrLog(std::FILE* out = stderr);
    StderrLog(std::FILE* out, bool journal) : out_(out), journal_(journal) {}

    // text may hold line breaks (CR, LF or CR LF): on a terminal they stay, in the journal's
    // form they become " / " so that the message stays one line.
    void Write(LogPriority priority, const std::string& text);

private:
    std::FILE* out_;
    bool journal_;
};

// The log of the headless run, shared by its parts: "tessaron: " + text.
void HeadlessMessage(LogPriority priority, const std::string& text);

}  // namespace tessaron
