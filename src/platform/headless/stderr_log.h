// The messages of a run without windows, on stderr, every line led by the program's name
// ("tessaron: ..."). Under a service manager that sends stderr to the journal
// (JOURNAL_STREAM is set) each message is one line led by its syslog priority, "<3>" for
// errors, "<4>" for warnings and "<6>" for information, so that the journal files it at its
// level; on a terminal the lines stay as they are.
#pragma once

#include <cstdio>
#include <string>

namespace tessaron {

enum class LogPriority { Error = 3, Warning = 4, Information = 6, Debug = 7 };

// What leads every line the program writes to stderr.
inline constexpr const char* StderrProgramName = "tessaron";

class StderrLog {
public:
    // journal: whether to write the journal's form; by default whether JOURNAL_STREAM is set.
    explicit StderrLog(std::FILE* out = stderr);
    StderrLog(std::FILE* out, bool journal) : out_(out), journal_(journal) {}

    // text may hold line breaks (CR, LF or CR LF): on a terminal each line gets the program's
    // name in front, in the journal's form they become " / " so that the message stays one
    // line ("<3>tessaron: first / second").
    void Write(LogPriority priority, const std::string& text);

    // Whether stderr goes to the journal (JOURNAL_STREAM is set).
    static bool ToJournal();

private:
    std::FILE* out_;
    bool journal_;
};

// The log of the headless run, shared by its parts.
void HeadlessMessage(LogPriority priority, const std::string& text);

}  // namespace tessaron
