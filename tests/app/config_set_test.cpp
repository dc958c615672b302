// --new and --set: a configuration written without any window, from lines as --print-config
// prints them; a bad line leaves the file as it was.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "app/commands.h"
#include "config/config_writer.h"
#include "support/temp_folder.h"

namespace tessaron {
namespace {

namespace fs = std::filesystem;

class SetCommandTest : public testing::Test {
protected:
    std::string File(const std::string& name) const { return folder_.File(name); }

    static std::string Read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // --set with stdin holding input; the exit status, stderr in err.
    static int Set(const Arguments& args, const std::string& input, std::string& err) {
        std::FILE* in = std::tmpfile();
        std::fwrite(input.data(), 1, input.size(), in);
        std::rewind(in);
        testing::internal::CaptureStderr();
        const int status = SetCommand(args, in);
        err = testing::internal::GetCapturedStderr();
        std::fclose(in);
        return status;
    }
    static std::string PrintConfig(const std::string& path) {
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        EXPECT_EQ(PrintConfigCommand({path}), 0) << path;
        testing::internal::GetCapturedStderr();
        return testing::internal::GetCapturedStdout();
    }
    static int Quiet(int (*command)(const Arguments&), const Arguments& args) {
        testing::internal::CaptureStderr();
        const int status = command(args);
        testing::internal::GetCapturedStderr();
        return status;
    }

    test_support::TempFolder folder_{"tessaron-set"};
};

TEST_F(SetCommandTest, NewWritesEveryDefaultAndRefusesAnExistingFile) {
    const std::string path = File("new.QR3");
    ASSERT_EQ(NewCommand({path}), 0);
    Configuration defaults;
    defaults.ResetToDefaults();
    EXPECT_EQ(Read(path), FormatConfigFile(defaults));

    std::ofstream(File("kept.QR3")) << "mine";
    std::string err;
    testing::internal::CaptureStderr();
    EXPECT_EQ(NewCommand({File("kept.QR3")}), 1);
    err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("exists"), std::string::npos) << err;
    EXPECT_EQ(Read(File("kept.QR3")), "mine");
}

TEST_F(SetCommandTest, SetsNumbersFlagsTextsAndArrayEntriesFromArgumentsAndStdin) {
    const std::string path = File("a.QR3");
    ASSERT_EQ(NewCommand({path}), 0);
    std::string err;
    EXPECT_EQ(Set({path, "BaudRate=11", "TransferMode=2", "LogFileName=/tmp/plain text.log"}, "", err), 0)
        << err;
    EXPECT_EQ(Set({path, "-"},
                  "# comment lines and blank lines are left out\r\n\n"
                  "KeyAppSpecified=false\n"
                  "FieldFilter[40]=\"N\"\n"
                  "HotKeyCode[49]=-5\n"
                  "StringText[1]=\"A\\x00\\r\\n\\t\\\"\\\\\\xff\"\r\n"
                  "ConfigLoaded=true\n",
                  err),
              0)
        << err;
    const std::string listing = PrintConfig(path);
    for (const char* line : {"BaudRate=11\n", "TransferMode=2\n", "LogFileName=\"/tmp/plain text.log\"\n",
                             "KeyAppSpecified=false\n", "FieldFilter[40]=\"N\"\n", "HotKeyCode[49]=-5\n",
                             "StringText[1]=\"A\\x00\\r\\n\\t\\\"\\\\\\xff\"\n"})
        EXPECT_NE(listing.find(line), std::string::npos) << line;
}

TEST_F(SetCommandTest, ABadNameOrValueIsNamedAndLeavesTheFileUntouched) {
    const std::string path = File("a.QR3");
    ASSERT_EQ(NewCommand({path}), 0);
    const std::string before = Read(path);
    const struct {
        std::string line;
        std::string message;
    } cases[] = {
        {"Bogus=1", "unknown member \"Bogus\""},
        {"BaudRate", "\"BaudRate\" is not NAME=VALUE"},
        {"BaudRate=fast", "BaudRate: \"fast\" is not a whole number"},
        {"BaudRate=1.5", "BaudRate: \"1.5\" is not a whole number"},
        {"BaudRate=40000", "BaudRate: 40000 is out of range -32768..32767"},
        {"InBufferSize=2147483648", "InBufferSize: 2147483648 is out of range -2147483648..2147483647"},
        {"NumFields=41", "NumFields: 41 is out of range 1..40"},
        {"KeyAppSpecified=yes", "KeyAppSpecified: \"yes\" is not true or false"},
        {"FieldFilter[0]=\"C\"", "FieldFilter[0]: the index is out of range 1..40"},
        {"HotKeyCode[50]=1", "HotKeyCode[50]: the index is out of range 0..49"},
        {"FieldFilter=\"C\"", "FieldFilter is a list: name one entry, as FieldFilter[n]=..."},
        {"BaudRate[1]=6", "BaudRate is not a list and takes no index"},
        {"FieldFilter[x]=\"C\"", "\"FieldFilter[x]\": the index must be a number in [ ]"},
        {"DdeTopic=\"open", "DdeTopic: \"\"open\" is not in double quotes"},
        {"DdeTopic=\"a\\q\"", "DdeTopic: unknown escape \\q"},
        {"DdeTopic=\"\\x4\"", "DdeTopic: \\x needs two hex digits"},
        {"KeyAppTitle=\"two\\nlines\"",
         "KeyAppTitle holds a line break, which this value cannot keep in a file"},
        {"Delimiter=\"\"", "Delimiter is empty; it must be one character"},
        {"PreInputTable[10]=\"xy\"", "PreInputTable 10 must be one character, \"Ignore\" or \"Void Record\""},
        {"DdeTransTable=\"short\"", "DdeTransTable must hold 256 characters"},
        {"ConfigChanged=maybe", "ConfigChanged: \"maybe\" is not true or false"},
    };
    for (const auto& c : cases) {
        std::string err;
        // A good line before the bad one: nothing of it may be written either.
        EXPECT_EQ(Set({path, "BaudRate=7", c.line}, "", err), 2) << c.line;
        EXPECT_EQ(err, "tessaron: " + c.message + "; " + path + " was left as it is\n") << c.line;
        EXPECT_EQ(Set({path, "-"}, "BaudRate=7\n\n" + c.line + "\n", err), 2) << c.line;
        EXPECT_EQ(err, "tessaron: line 3 of stdin: " + c.message + "; " + path + " was left as it is\n")
            << c.line;
        EXPECT_EQ(Read(path), before) << c.line;
    }
    std::string err;
    EXPECT_EQ(Set({File("missing.QR3"), "BaudRate=7"}, "", err), 2);
    EXPECT_FALSE(fs::exists(File("missing.QR3")));
}

// Standard input that cannot be read, or that holds more than any listing (an endless stream
// such as /dev/zero), is refused with the file left as it was, without reading it all in.
TEST_F(SetCommandTest, StandardInputThatCannotBeReadOrIsTooLargeLeavesTheFileUntouched) {
    const std::string path = File("a.QR3");
    ASSERT_EQ(NewCommand({path}), 0);
    const std::string before = Read(path);
    std::string err;
    // A comment line is harmless in itself: only its size is at fault.
    EXPECT_EQ(Set({path, "-"}, "BaudRate=7\n#" + std::string(66u << 20, 'x') + "\n", err), 1);
    EXPECT_EQ(err, "tessaron: standard input holds more than any --print-config listing (65 MiB); " + path +
                       " was left as it is\n");
    EXPECT_TRUE(Read(path) == before) << "the file was changed";

    std::FILE* folder = std::fopen(folder_.Path().c_str(), "r");  // reads fail with EISDIR
    ASSERT_NE(folder, nullptr);
    testing::internal::CaptureStderr();
    EXPECT_EQ(SetCommand({path, "-"}, folder), 1);
    err = testing::internal::GetCapturedStderr();
    std::fclose(folder);
    EXPECT_EQ(err, "tessaron: cannot read standard input: Is a directory; " + path + " was left as it is\n");
    EXPECT_TRUE(Read(path) == before) << "the file was changed";
}

// --print-config of a file, then --set of that listing onto --new, writes what --convert writes:
// for current files that is the file itself, byte for byte.
TEST_F(SetCommandTest, ThePrintedListingSetOntoANewFileGivesTheSameBytes) {
    std::vector<std::string> files;
    for (const auto& entry : fs::directory_iterator(std::string(TESSARON_SOURCE_DIR) + "/examples"))
        if (entry.path().extension() == ".QR3") files.push_back(entry.path().string());
    ASSERT_FALSE(files.empty()) << "the example configurations";
    for (const char* old : {"version11.qr1", "version200.qr3"})
        files.push_back(std::string(TESSARON_TEST_DATA) + "/config/" + old);
    // Awkward bytes in every kind of member.
    Configuration awkward;
    awkward.ResetToDefaults();
    awkward.StringText[3] = std::string("\0\r\n\x7f\x80\xff\"\\", 8);
    awkward.PreInputTable[10] = "Void Record";
    awkward.DdeTransTable[200] = '\0';
    awkward.FieldExpression[40] = "[1]*2";
    awkward.HotKeyCode[0] = -32768;
    awkward.InterCharDelay = -7;
    awkward.ConfigFileName = File("awkward.QR3");
    { std::ofstream(awkward.ConfigFileName, std::ios::binary) << FormatConfigFile(awkward); }
    files.push_back(awkward.ConfigFileName);

    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        const std::string made = File("made.QR3"), converted = File("converted.QR3");
        fs::remove(made);
        fs::remove(converted);
        ASSERT_EQ(NewCommand({made}), 0);
        std::string err;
        ASSERT_EQ(Set({made, "-"}, PrintConfig(file), err), 0) << err;
        ASSERT_EQ(Quiet(ConvertCommand, {file, converted}), 0);
        EXPECT_EQ(Read(made), Read(converted));
        if (file.find("/config/") == std::string::npos) {
            EXPECT_EQ(Read(made), Read(file));
        }
    }
}

// The checked-in examples are what their .set files make (scripts/make_examples).
TEST_F(SetCommandTest, TheExamplesAreWhatTheirSetFilesMake) {
    int checked = 0;
    for (const auto& entry : fs::directory_iterator(std::string(TESSARON_SOURCE_DIR) + "/examples")) {
        if (entry.path().extension() != ".set") continue;
        SCOPED_TRACE(entry.path().string());
        const std::string made = File("made.QR3");
        fs::remove(made);
        ASSERT_EQ(NewCommand({made}), 0);
        std::string err;
        ASSERT_EQ(Set({made, "-"}, Read(entry.path().string()), err), 0) << err;
        fs::path shipped = entry.path();
        shipped.replace_extension(".QR3");
        EXPECT_EQ(Read(made), Read(shipped.string()));
        ++checked;
    }
    EXPECT_GE(checked, 2);
}

}  // namespace
}  // namespace tessaron
