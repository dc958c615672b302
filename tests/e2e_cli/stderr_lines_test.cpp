// Every line either program writes to stderr starts with its name, whatever went wrong; in the
// journal's form each message is one line led by its priority, then the name.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

#include "e2e_cli/program_run.h"

namespace tessaron::e2e {
namespace {

struct Failure {
    const char* what;
    QString program;
    QStringList args;
    bool journal = false;
};

TEST(StderrLines, EveryLineOfEveryFailureStartsWithTheProgramsName) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    auto file = [&](const char* name) { return dir.filePath(name); };
    std::ofstream(file("notes.txt").toStdString()) << "hello\r\n";
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", dir.path());
    env.insert("XDG_CONFIG_HOME", dir.path() + "/config");
    env.insert("TESSARON_SYSFS_DIR", dir.path() + "/sys");
    env.insert("TESSARON_SERIAL_BY_ID_DIR", dir.path() + "/by-id");
    env.remove("DISPLAY");
    env.remove("WAYLAND_DISPLAY");
    ASSERT_EQ(RunProgram("tessaron", {"--new", file("good.QR3")}, env).Status, 0);
    ASSERT_EQ(RunProgram("tessaron", {"--set", file("good.QR3"), "TransferMode=2"}, env).Status, 0);

    const Failure failures[] = {
        {"an unknown option", "tessaron", {"--bogus"}},
        {"a missing file", "tessaron", {"--headless", file("missing.QR3")}},
        {"not a configuration", "tessaron", {"--headless", file("notes.txt")}},
        {"a device that is not there",
         "tessaron",
         {"--headless", file("good.QR3"), "--port", "COM1=" + file("none")}},
        {"the same in the journal",
         "tessaron",
         {"--headless", file("good.QR3"), "--port", "COM1=" + file("none")},
         true},
        {"a folder as device", "tessaron", {"--headless", file("good.QR3"), "--port", "COM1=" + dir.path()}},
        {"print-config of no configuration", "tessaron", {"--print-config", file("notes.txt")}},
        {"convert into a missing folder", "tessaron", {"--convert", file("good.QR3"), file("none/out.QR3")}},
        {"set with a bad value", "tessaron", {"--set", file("good.QR3"), "NumFields=many"}},
        {"new over a file", "tessaron", {"--new", file("good.QR3")}},
        {"replay of a missing burst", "tessaron", {"--replay", file("good.QR3"), file("missing.bin")}},
        {"the desktop without a display", "tessaron", {file("good.QR3")}},
        {"no serial devices", "tessaron", {"--list-ports"}},
        {"the instrument's unknown option", "tessaron-instrument", {"--bogus"}},
        {"the instrument's missing file", "tessaron-instrument", {"--file", file("missing.bin")}},
        {"the instrument's folder as file", "tessaron-instrument", {"--file", dir.path()}},
    };
    for (const Failure& f : failures) {
        QProcessEnvironment runEnv = env;
        if (f.journal) runEnv.insert("JOURNAL_STREAM", "8:12345");
        const ProgramRun run = RunProgram(f.program, f.args, runEnv);
        EXPECT_NE(run.Status, -1) << f.what;
        ASSERT_FALSE(run.Err.empty()) << f.what;
        EXPECT_EQ(run.Err.back(), '\n') << f.what;
        const std::regex start(f.journal ? "<[36]>" + f.program.toStdString() + ": .*"
                                         : f.program.toStdString() + ": .*");
        size_t lines = 0;
        for (size_t at = 0, end; at < run.Err.size(); at = end + 1, ++lines) {
            end = run.Err.find('\n', at);
            const std::string line = run.Err.substr(at, end - at);
            EXPECT_TRUE(std::regex_match(line, start)) << f.what << ": " << line;
        }
        if (f.journal) EXPECT_EQ(lines, 1u) << f.what << ": " << run.Err;
    }
}

}  // namespace
}  // namespace tessaron::e2e
