// The reason a configuration file does not load, for the one-line messages.
#include "app/cli/load_problem.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "config/config_writer.h"
#include "support/temp_folder.h"

namespace tessaron {
namespace {

namespace fs = std::filesystem;

TEST(ConfigLoadProblem, NamesEachReason) {
    const test_support::TempFolder folder("tessaron-load");
    const fs::path& dir = folder.Path();
    Configuration config;
    config.ResetToDefaults();
    const std::string good = FormatConfigFile(config);
    std::ofstream((dir / "good.QR3").string(), std::ios::binary) << good;
    std::ofstream((dir / "cut.QR3").string(), std::ios::binary) << good.substr(0, 200);
    std::ofstream((dir / "notes.txt").string(), std::ios::binary) << "hello\r\n";
    std::ofstream((dir / "locked.QR3").string(), std::ios::binary) << good;
    ::chmod((dir / "locked.QR3").c_str(), 0);

    EXPECT_EQ(ConfigLoadProblem((dir / "good.QR3").string()), "");
    EXPECT_EQ(ConfigLoadProblem((dir / "missing.QR3").string()), "no such file");
    EXPECT_EQ(ConfigLoadProblem(dir.string()), "not a regular file");
    EXPECT_EQ(ConfigLoadProblem((dir / "notes.txt").string()), "not a configuration file");
    const std::string cut = ConfigLoadProblem((dir / "cut.QR3").string());
    EXPECT_EQ(cut.rfind("damaged: ", 0), 0u) << cut;
    EXPECT_NE(cut.find("line "), std::string::npos) << cut;
    if (::geteuid() != 0) EXPECT_EQ(ConfigLoadProblem((dir / "locked.QR3").string()), "permission denied");
}

}  // namespace
}  // namespace tessaron
