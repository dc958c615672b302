// The --print-config and --convert tools, called as main() calls them.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>

#include "app/commands.h"
#include "config/config_file.h"
#include "config/config_writer.h"
#include "fakes/fake_user_prompts.h"
#include "support/temp_folder.h"

namespace tessaron {
namespace {

namespace fs = std::filesystem;

using Folder = test_support::TempFolder;

std::string Fixture(const std::string& name) { return std::string(TESSARON_TEST_DATA) + "/config/" + name; }

void Write(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

struct Outcome {
    int status = -1;
    std::string out, err;
};

template <typename Command>
Outcome Capture(Command command, const Arguments& args) {
    Outcome run;
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    run.status = command(args);
    run.out = testing::internal::GetCapturedStdout();
    run.err = testing::internal::GetCapturedStderr();
    return run;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

bool HasLine(const std::string& text, const std::string& line) {
    for (const auto& l : Lines(text))
        if (l == line) return true;
    return false;
}

// A current-format file with awkward bytes in its raw strings.
std::string SampleFile(const Folder& folder) {
    Configuration c;
    c.ComPort = 4;
    c.StringText[1] = std::string("A\0\r\n\t\"\\\x7f\x80\xff", 10);
    c.HotKeyCode[49] = 0x241;
    c.NumFields = 2;
    c.DdeTopic = "Line One";
    c.ConfigFileName = folder.File("sample.QR3");
    FakeUserPrompts prompts;
    EXPECT_TRUE(WriteConfigFile(c, {prompts}));
    return c.ConfigFileName;
}

TEST(PrintConfig, ListsEveryMemberInTheModelsOrderWithArraysOverTheirBounds) {
    Folder folder;
    const Outcome run = Capture(PrintConfigCommand, {SampleFile(folder)});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");

    // Names in order of first appearance, and how often each occurs.
    std::vector<std::string> order;
    std::map<std::string, std::vector<std::string>> indexes;
    for (const auto& line : Lines(run.out)) {
        const size_t eq = line.find('=');
        ASSERT_NE(eq, std::string::npos) << line;
        std::string name = line.substr(0, eq);
        std::string index;
        if (const size_t bracket = name.find('['); bracket != std::string::npos) {
            index = name.substr(bracket + 1, name.size() - bracket - 2);
            name.resize(bracket);
        }
        if (indexes.find(name) == indexes.end()) order.push_back(name);
        indexes[name].push_back(index);
    }
    const std::vector<std::string> expected = {"ComPort",
                                               "BaudRate",
                                               "Parity",
                                               "DataBits",
                                               "StopBits",
                                               "FlowControl",
                                               "InBufferSize",
                                               "OutBufferSize",
                                               "StartOfRecordEvent",
                                               "StartOfRecordChars",
                                               "EndOfRecordEvent",
                                               "EndOfRecordChars",
                                               "ClockTicks",
                                               "RecordStructure",
                                               "RecordLength",
                                               "NumFields",
                                               "Delimiter",
                                               "RecordPreamble",
                                               "FieldFilter",
                                               "FieldLength",
                                               "FieldFormat",
                                               "FieldExpression",
                                               "FieldPostamble",
                                               "PreInputTable",
                                               "KeyTransTable",
                                               "DdeTransTable",
                                               "LogTransTable",
                                               "StringCaption",
                                               "StringText",
                                               "TimerString",
                                               "TimerInterval",
                                               "TimerOptions",
                                               "AckString",
                                               "HotKeyCode",
                                               "HotKeyAction",
                                               "HotKeyString",
                                               "TransferMode",
                                               "KeyAppTitle",
                                               "KeyAppCommand",
                                               "KeyAppSpecified",
                                               "InterCharDelay",
                                               "DdeCmdApp",
                                               "DdeCmdTopic",
                                               "DdeCommand",
                                               "LogFileName",
                                               "CmdLinkApp",
                                               "CmdLinkTopic",
                                               "CmdLinkItem",
                                               "CmdLinkAuto",
                                               "BufLinkApp",
                                               "BufLinkTopic",
                                               "BufLinkItem",
                                               "BufLinkAuto",
                                               "BufLinkStripCrLf",
                                               "BeepOnInput",
                                               "MinimizeOnActivation",
                                               "ActivateSuspended",
                                               "AlwaysOnTop",
                                               "RuntimeButtons",
                                               "ShowDateTime",
                                               "DateTimeFormat",
                                               "DdeTopic",
                                               "ConfigLoaded",
                                               "ConfigChanged"};
    EXPECT_EQ(order, expected);

    struct Bounds {
        const char* name;
        int first, last;
    } bounds[] = {{"FieldFilter", 1, 40},    {"FieldPostamble", 1, 40}, {"PreInputTable", 0, 255},
                  {"KeyTransTable", 0, 255}, {"StringCaption", 0, 20},  {"StringText", 0, 20},
                  {"HotKeyCode", 0, 49},     {"HotKeyString", 0, 49}};
    for (const auto& b : bounds) {
        std::vector<std::string> want;
        for (int i = b.first; i <= b.last; ++i) want.push_back(std::to_string(i));
        EXPECT_EQ(indexes[b.name], want) << b.name;
    }
    EXPECT_EQ(indexes["DdeTransTable"], std::vector<std::string>{""});
    EXPECT_EQ(indexes["ComPort"], std::vector<std::string>{""});

    const std::vector<std::string> lines = {
        "ComPort=4",
        R"(StringText[1]="A\x00\r\n\t\"\\\x7f\x80\xff")",
        "HotKeyCode[49]=577",
        R"(FieldFilter[40]="C")",
        R"(StringCaption[0]="")",
        R"(StringCaption[1]="String1")",
        R"(KeyTransTable[13]="{ENTER}")",
        "KeyAppSpecified=true",
        "BufLinkAuto=false",
        R"(DdeTopic="Line One")",
        "ConfigLoaded=true",
        "ConfigChanged=false",
    };
    for (const auto& line : lines) EXPECT_TRUE(HasLine(run.out, line)) << line;
    EXPECT_EQ(Lines(run.out).back(), "ConfigChanged=false");
}

TEST(PrintConfig, ExitStatusAndMessagesForEachOutcome) {
    Folder folder;
    Write(folder.File("notes.txt"), "hello\r\n");
    const std::string good = Read(SampleFile(folder));
    Write(folder.File("cut.QR3"), good.substr(0, good.size() / 2));
    const std::string shownNotes = folder.File("notes.txt");  // as given, not upper-cased
    const std::string fifo = folder.File("fifo.QR3");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    // A proper header, then more than any configuration file holds.
    Write(folder.File("huge.QR3"), good + std::string(17u << 20, ' '));

    struct Case {
        const char* what;
        std::string file;
        int status;
        std::string errStart;  // stderr starts with this
        std::string outLine;   // a line stdout holds (empty: stdout is empty)
    } cases[] = {
        {"missing file", folder.File("missing.QR3"), 2,
         "tessaron: File: " + folder.File("missing.QR3") +
             " cannot be loaded as a configuration file: no such file.\n",
         ""},
        {"a FIFO", fifo, 2,
         "tessaron: File: " + fifo + " cannot be loaded as a configuration file: not a regular file.\n", ""},
        {"over the size cap", folder.File("huge.QR3"), 1,
         "tessaron: Tessaron File Error: File: " + folder.File("huge.QR3") +
             ": the file is larger than any configuration file. Nothing was read.\n",
         ""},
        {"not a configuration", folder.File("notes.txt"), 2,
         "tessaron: Tessaron File Error: File: " + shownNotes + " is not a valid configuration file.\n", ""},
        {"damaged", folder.File("cut.QR3"), 1,
         "tessaron: Tessaron File Error: File: " + folder.File("cut.QR3") + " is damaged",
         "ConfigChanged=true"},
        {"version 2.00", Fixture("version200.qr3"), 0,
         "tessaron: Tessaron Version 3.0: The selected configuration file was created with a previous "
         "version of "
         "Tessaron.",
         R"(LogFileName="D:\\DATA\\SCALE.LOG")"},
        {"version 1.1", Fixture("version11.qr1"), 0, "tessaron: Tessaron Version 3.0: ", R"(DdeCommand="B")"},
    };
    for (const auto& c : cases) {
        const Outcome run = Capture(PrintConfigCommand, {c.file});
        EXPECT_EQ(run.status, c.status) << c.what;
        EXPECT_EQ(run.err.substr(0, c.errStart.size()), c.errStart) << c.what << ": " << run.err;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << c.what << ": " << run.err;
        if (c.outLine.empty())
            EXPECT_EQ(run.out, "") << c.what;
        else
            EXPECT_TRUE(HasLine(run.out, c.outLine)) << c.what;
    }
}

TEST(PrintConfig, WrongArgumentsPrintTheUsage) {
    const Outcome run = Capture(PrintConfigCommand, {});
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("--print-config FILE"), std::string::npos);
}

TEST(Convert, OldFileBecomesACurrentFileWithTheSameMembers) {
    Folder folder;
    const std::string out = folder.File("converted.QR3");
    const Outcome run = Capture(ConvertCommand, {Fixture("version200.qr3"), out});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(Read(out).substr(0, HeaderCurrent.size()), HeaderCurrent);

    const Outcome before = Capture(PrintConfigCommand, {Fixture("version200.qr3")});
    const Outcome after = Capture(PrintConfigCommand, {out});
    EXPECT_EQ(after.status, 0);
    EXPECT_EQ(after.err, "");
    std::string expected = before.out;
    expected.replace(expected.rfind("ConfigChanged=true"), 18, "ConfigChanged=false");
    // The old format's first caption lands on entry 0, which the current format does not store.
    const std::string firstCaption = "StringCaption[0]=\"Cap1\"\n";
    ASSERT_NE(expected.find(firstCaption), std::string::npos);
    expected.replace(expected.find(firstCaption), firstCaption.size(), "StringCaption[0]=\"\"\n");
    EXPECT_EQ(after.out, expected);
}

TEST(Convert, ExitStatusForEachFailure) {
    Folder folder;
    Write(folder.File("notes.txt"), "hello\r\n");
    const std::string good = Read(SampleFile(folder));
    Write(folder.File("cut.QR3"), good.substr(0, 5000));
    struct Case {
        const char* what;
        std::string in, out;
        int status;
        const char* errHolds;
    } cases[] = {
        {"input not a configuration", folder.File("notes.txt"), folder.File("a.QR3"), 2, "is not a valid"},
        {"input missing", folder.File("missing.QR3"), folder.File("b.QR3"), 2, "cannot be loaded"},
        {"input damaged", folder.File("cut.QR3"), folder.File("c.QR3"), 1, "was not written"},
        {"output folder missing", Fixture("version11.qr1"), folder.File("none/d.QR3"), 1,
         "tessaron: File I/O Error ("},
    };
    for (const auto& c : cases) {
        const Outcome run = Capture(ConvertCommand, {c.in, c.out});
        EXPECT_EQ(run.status, c.status) << c.what;
        EXPECT_NE(run.err.find(c.errHolds), std::string::npos) << c.what << ": " << run.err;
        EXPECT_FALSE(fs::exists(c.out)) << c.what;
    }
    EXPECT_EQ(Capture(ConvertCommand, {"only-one"}).status, 2);
}

TEST(ProgramBinary, PrintConfigRunsWithoutAnyWindow) {
    const std::string binary = std::string(TESSARON_BINARY_DIR) + "/src/tessaron";
    if (!fs::exists(binary)) GTEST_SKIP() << "the program is not built in this tree";
    const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY '" + binary + "' --print-config '" +
                                Fixture("version200.qr3") + "' 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string out;
    char buffer[4096];
    for (size_t got; (got = fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, got);
    const int status = pclose(pipe);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(Lines(out).front(), "ComPort=2");
    EXPECT_TRUE(HasLine(out, "ConfigChanged=true"));
}

// Runs the program with args, stdout a pipe whose reader has gone; the wait status.
int RunWithStdoutClosed(const std::vector<std::string>& args) {
    int channel[2];
    if (pipe(channel) != 0) return -1;
    close(channel[0]);
    const pid_t child = fork();
    if (child == 0) {
        dup2(channel[1], 1);
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, 2);
        std::vector<char*> argv;
        argv.reserve(args.size() + 1);
        for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    close(channel[1]);
    int status = 0;
    waitpid(child, &status, 0);
    return status;
}

TEST(ProgramBinary, AClosedStdoutIsAWriteErrorNotADeath) {
    const std::string binary = std::string(TESSARON_BINARY_DIR) + "/src/tessaron";
    if (!fs::exists(binary)) GTEST_SKIP() << "the program is not built in this tree";
    const int status = RunWithStdoutClosed({binary, "--print-config", Fixture("version200.qr3")});
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
    EXPECT_EQ(WEXITSTATUS(status), 1);
}

// Runs a command line through the shell; stderr and the exit status.
Outcome RunProgram(const std::string& arguments) {
    Outcome run;
    const std::string binary = std::string(TESSARON_BINARY_DIR) + "/src/tessaron";
    FILE* pipe = popen(
        ("env -u DISPLAY -u WAYLAND_DISPLAY timeout 20 '" + binary + "' " + arguments + " 2>&1").c_str(),
        "r");
    if (!pipe) return run;
    char buffer[4096];
    for (size_t got; (got = fread(buffer, 1, sizeof buffer, pipe)) > 0;) run.err.append(buffer, got);
    const int status = pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

TEST(ProgramBinary, HeadlessRefusesAComNameOutsideTheMapAndSaysWhyAFileCannotBeLoaded) {
    if (!fs::exists(std::string(TESSARON_BINARY_DIR) + "/src/tessaron")) GTEST_SKIP() << "not built here";
    Folder folder;
    const std::string config = SampleFile(folder);
    for (const char* port : {"COM999", "COM65536", "COM0"}) {
        const Outcome run = RunProgram("--headless '" + config + "' --port " + port + "=/dev/null");
        EXPECT_EQ(run.status, 2) << port;
        EXPECT_EQ(run.err, "tessaron: --port " + std::string(port) + "=/dev/null: " + port +
                               " is not a port name (COM1 to COM255); try --help\n");
    }
    const Outcome missing = RunProgram("--headless '" + folder.File("missing.QR3") + "'");
    EXPECT_EQ(missing.status, 2);
    EXPECT_EQ(missing.err,
              "tessaron: " + folder.File("missing.QR3") + " could not be loaded: no such file\n");
}

}  // namespace
}  // namespace tessaron
