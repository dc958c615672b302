#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/cli/replay_run.h"
#include "config/config_file.h"
#include "fakes/fake_user_prompts.h"
#include "setup/input_analysis.h"
#include "support/temp_folder.h"
#include "transfer/json_string.h"

namespace tessaron {
namespace {

using Lines = std::vector<std::string>;

class ReplayTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(folder_.Made()); }

    std::string WriteConfig(const std::function<void(Configuration&)>& setup) {
        Configuration config;
        setup(config);
        config.ConfigFileName = dir_ + "/test" + std::to_string(files_++) + ".QR3";
        FakeUserPrompts prompts;
        EXPECT_TRUE(WriteConfigFile(config, {prompts})) << prompts.MessageTexts().size();
        return config.ConfigFileName;
    }
    std::string WriteBurst(const std::string& bytes) {
        std::string name = dir_ + "/burst" + std::to_string(files_++) + ".bin";
        std::ofstream(name, std::ios::binary) << bytes;
        return name;
    }
    // Runs the command; the exit status and the lines it printed.
    int Run(const Arguments& args, Lines& lines) {
        std::FILE* out = std::tmpfile();
        const int status = RunReplay(args, out);
        std::rewind(out);
        lines.clear();
        char buffer[4096];
        while (std::fgets(buffer, sizeof buffer, out)) {
            std::string line = buffer;
            if (!line.empty() && line.back() == '\n') line.pop_back();
            lines.push_back(line);
        }
        std::fclose(out);
        return status;
    }
    Lines Replay(const std::function<void(Configuration&)>& setup, const std::vector<std::string>& bursts,
                 Arguments extra = {"--now", "2026-12-18T23:59:59"}) {
        Arguments args{WriteConfig(setup)};
        for (const auto& b : bursts) args.push_back(WriteBurst(b));
        args.insert(args.end(), extra.begin(), extra.end());
        Lines lines;
        EXPECT_EQ(Run(args, lines), 0);
        return lines;
    }

    test_support::TempFolder folder_{"tessaron-replay"};
    const std::string dir_ = folder_.Name();
    int files_ = 0;
};

TEST_F(ReplayTest, LogModePrintsTheFieldsAndTheBytesThatWouldBeAppended) {
    const Lines lines = Replay(
        [](Configuration& c) {
            c.TransferMode = 2;
            c.FieldFilter[1] = "N";
            c.RecordPreamble = "{YEAR}{MONTH}{DAY} ";
            c.FieldPostamble[1] = "\r\n";
            c.AckString = "\x06";
        },
        {"  12.5 g\r\n13\r\n"});
    EXPECT_EQ(lines,
              (Lines{R"({"record":1,"fields":["12.5"],"log":"261218 12.5\r\n"})",
                     R"({"record":2,"fields":["13"],"log":"261218 13\r\n"})", R"({"sent":"\u0006\u0006"})"}));
}

TEST_F(ReplayTest, KeystrokeModePrintsTheMacroThatWouldBeTyped) {
    const Lines lines = Replay(
        [](Configuration& c) {
            c.TransferMode = 0;
            c.RecordStructure = 1;
            c.NumFields = 2;
            c.RecordPreamble = "^{HOME}";
            c.FieldPostamble[1] = "{TAB}";
            c.FieldPostamble[2] = "~{SECOND}";
        },
        {"1,2\r"});
    EXPECT_EQ(lines, (Lines{R"({"record":1,"fields":["1","2{ENTER}"],"keys":"^{HOME}1{TAB}2{ENTER}~59"})"}));
}

TEST_F(ReplayTest, DdeModePrintsOnlyTheFields) {
    const Lines lines = Replay(
        [](Configuration& c) {
            c.TransferMode = 1;
            c.DdeCommand = "[go]";
        },
        {"7\r\n"});
    EXPECT_EQ(lines, (Lines{R"({"record":1,"fields":["7"]})"}));
}

TEST_F(ReplayTest, EachBurstIsFollowedBySilenceThatEndsATimeDelayRecord) {
    const Lines lines = Replay(
        [](Configuration& c) {
            c.TransferMode = 2;
            c.EndOfRecordEvent = 1;
            c.ClockTicks = 3;
        },
        {"12", "3\x01"});
    EXPECT_EQ(lines, (Lines{R"({"record":1,"fields":["12"],"log":"12"})",
                            R"({"record":2,"fields":["3\u0001"],"log":"3\u0001"})"}));
}

TEST_F(ReplayTest, OptoRsPromptIsSentOnTheNextTick) {
    const Lines lines = Replay(
        [](Configuration& c) {
            c.TransferMode = 1;
            c.FlowControl = 3;
        },
        {"5.0\r"});
    EXPECT_EQ(lines, (Lines{R"({"record":1,"fields":["5.0"]})", R"({"sent":"?\r"})"}));
}

TEST_F(ReplayTest, DecimalSeparatorDecidesWhatTheNumericFilterKeeps) {
    const struct {
        const char* Separator;
        const char* Expected;
    } cases[] = {{".", R"({"record":1,"fields":["15"]})"}, {",", R"({"record":1,"fields":["1,5"]})"}};
    for (const auto& c : cases) {
        const Lines lines = Replay(
            [](Configuration& cfg) {
                cfg.TransferMode = 1;
                cfg.FieldFilter[1] = "N";
            },
            {"1,5\r"}, {"--decimal-separator", c.Separator});
        EXPECT_EQ(lines, Lines{c.Expected}) << c.Separator;
    }
}

TEST_F(ReplayTest, CapturedFileFromTheTestData) {
    Arguments args{WriteConfig([](Configuration& c) {
                       c.TransferMode = 2;
                       c.FieldFilter[1] = "N";
                       c.FieldExpression[1] = "field(1)*2";
                       c.FieldFormat[1] = "Fixed";
                       c.FieldPostamble[1] = ";";
                   }),
                   std::string(TESSARON_TEST_DATA) + "/replay/scale_two_readings.bin"};
    Lines out;
    ASSERT_EQ(Run(args, out), 0);
    EXPECT_EQ(out, (Lines{R"({"record":1,"fields":["25.00"],"log":"25.00;"})",
                          R"({"record":2,"fields":["26.00"],"log":"26.00;"})"}));
}

TEST_F(ReplayTest, ExitStatusTellsWhatWentWrong) {
    const std::string config = WriteConfig([](Configuration&) {});
    const std::string burst = WriteBurst("1\r");
    const std::string notAConfig = WriteBurst("just bytes\r\n");
    const struct {
        Arguments Args;
        int Status;
    } cases[] = {
        {{config, burst}, 0},
        {{config}, 2},
        {{config, dir_ + "/missing.bin"}, 1},
        {{config, dir_}, 1},  // a folder: no bytes to read
        {{config, burst, "--now", "2026-02-30T00:00:00"}, 2},
        {{config, burst, "--decimal-separator", ";"}, 2},
        {{notAConfig, burst}, 2},
        {{dir_ + "/missing.QR3", burst}, 2},
    };
    for (const auto& c : cases) {
        Lines lines;
        EXPECT_EQ(Run(c.Args, lines), c.Status) << c.Args.size() << " " << c.Args.back();
        if (c.Status != 0) {
            EXPECT_TRUE(lines.empty());
        }
    }
}

// Timed output and an activation that starts suspended take no part: only the records, and
// what they send (the acknowledgement), are replayed.
TEST_F(ReplayTest, TimedOutputAndActivateSuspendedTakeNoPart) {
    for (const int16_t action : {2, 4, 8}) {  // transmit a string, toggle DTR, issue a BREAK
        const Lines lines = Replay(
            [action](Configuration& c) {
                c.TransferMode = 2;
                c.TimerOptions = static_cast<int16_t>(1 | action);
                c.TimerInterval = 100;
                c.TimerString = "PRINT\r\n";
                c.ActivateSuspended = true;
                c.AckString = "OK";
            },
            {"12.5\r"});
        EXPECT_EQ(lines, (Lines{R"({"record":1,"fields":["12.5\r"],"log":"12.5\r"})", R"({"sent":"OK"})"}))
            << "action " << action;
    }
}

// The port analyzer's guess for the simulated balance, once accepted, gives clean fields in
// every transfer mode: nothing before the first blank, and no CR or LF in any field or typed.
TEST_F(ReplayTest, TheGuessForTheBalanceGivesCleanFieldsInEveryMode) {
    const std::string balance = "   12.50 g\r\n   12.75 g\r\n";
    const InputAnalysis guess = AnalyzeInput(balance);
    ASSERT_EQ(guess.Fields, 3);
    const std::string fields[] = {R"("fields":["","12.50","g"])", R"("fields":["","12.75","g"])"};
    for (const int16_t mode : {0, 1, 2}) {
        const Lines lines = Replay(
            [&](Configuration& c) {
                c.TransferMode = mode;
                ApplyAnalysis(c, guess);
            },
            {balance});
        ASSERT_EQ(lines.size(), 2u) << "mode " << mode;
        for (size_t i = 0; i < 2; ++i) {
            EXPECT_NE(lines[i].find(fields[i]), std::string::npos) << "mode " << mode << ": " << lines[i];
            EXPECT_EQ(lines[i].find("\\r"), std::string::npos) << lines[i];
            EXPECT_EQ(lines[i].find("\\n"), std::string::npos) << lines[i];
            EXPECT_EQ(lines[i].find("{ENTER}"), std::string::npos) << lines[i];
        }
    }
}

TEST(ReplayJson, EveryByteIsItsOwnCodePoint) {
    const struct {
        std::string In, Out;
    } cases[] = {
        {"", R"("")"},
        {"a b", R"("a b")"},
        {"\"\\", R"("\"\\")"},
        {"\r\n\t\b\f", R"("\r\n\t\b\f")"},
        {std::string("\0\x1f\x7f\x80\xff", 5), R"("\u0000\u001f\u007f\u0080\u00ff")"},
    };
    for (const auto& c : cases) EXPECT_EQ(JsonString(c.In, JsonHighBytes::Escaped), c.Out);
}

}  // namespace
}  // namespace tessaron
