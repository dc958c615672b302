#include "setup/help_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/temp_folder.h"

namespace tessaron {
namespace {

namespace fs = std::filesystem;

class HelpTree {
public:
    std::string Path(const std::string& relative) const { return root_.File(relative); }
    void File(const std::string& relative) const {
        fs::create_directories(fs::path(Path(relative)).parent_path());
        std::ofstream(Path(relative)) << "# Tessaron\n";
    }
    void Folder(const std::string& relative) const { fs::create_directories(Path(relative)); }

private:
    test_support::TempFolder root_{"tessaron-help"};
};

struct LayoutCase {
    const char* Name;
    std::vector<const char*> Files;  // relative to the tree; a trailing "/" makes a folder
    const char* ProgramDir;
    const char* InstalledDocDir;  // "" for none
    const char* DataDirs;         // relative folders separated by ':'; "" for none
    const char* Expected;         // "" when nothing is found
};

const LayoutCase Layouts[] = {
    {"the package's plain README beside the program's share tree",
     {"usr/bin/tessaron", "usr/share/doc/tessaron/README.md"},
     "usr/bin",
     "",
     "",
     "usr/share/doc/tessaron/README.md"},
    {"a compressed README when the package compressed it",
     {"usr/bin/tessaron", "usr/share/doc/tessaron/README.md.gz"},
     "usr/bin",
     "",
     "",
     "usr/share/doc/tessaron/README.md.gz"},
    {"the plain one before the compressed one",
     {"usr/bin/tessaron", "usr/share/doc/tessaron/README.md.gz", "usr/share/doc/tessaron/README.md"},
     "usr/bin",
     "",
     "",
     "usr/share/doc/tessaron/README.md"},
    {"the source tree's README above a build folder",
     {"src/tessaron/build/src/tessaron", "src/tessaron/README.md"},
     "src/tessaron/build/src",
     "",
     "",
     "src/tessaron/README.md"},
    {"the configured documentation folder when the program was moved",
     {"opt/bin/tessaron", "prefix/share/doc/tessaron/README.md"},
     "opt/bin",
     "prefix/share/doc/tessaron",
     "",
     "prefix/share/doc/tessaron/README.md"},
    {"the first data folder that has one",
     {"opt/bin/tessaron", "data1/", "data2/doc/tessaron/README.md.gz", "data3/doc/tessaron/README.md"},
     "opt/bin",
     "",
     "data1:data2:data3",
     "data2/doc/tessaron/README.md.gz"},
    {"not a folder that carries the README's name",
     {"usr/bin/tessaron", "usr/share/doc/tessaron/README.md/", "usr/share/doc/tessaron/README.md.gz"},
     "usr/bin",
     "",
     "",
     "usr/share/doc/tessaron/README.md.gz"},
    {"nothing when no README is anywhere", {"usr/bin/tessaron"}, "usr/bin", "", "", ""},
};

TEST(HelpFile, FoundWhereverThePackagePutIt) {
    for (const LayoutCase& c : Layouts) {
        SCOPED_TRACE(c.Name);
        HelpTree tree;
        for (const std::string file : c.Files) {
            if (file.back() == '/')
                tree.Folder(file);
            else
                tree.File(file);
        }
        HelpFileSearch search;
        search.ProgramDir = tree.Path(c.ProgramDir);
        if (*c.InstalledDocDir) search.InstalledDocDir = tree.Path(c.InstalledDocDir);
        std::string dataDirs;
        for (std::string rest = c.DataDirs; !rest.empty();) {
            const size_t colon = rest.find(':');
            dataDirs += (dataDirs.empty() ? "" : ":") + tree.Path(rest.substr(0, colon));
            rest = colon == std::string::npos ? "" : rest.substr(colon + 1);
        }
        // Without data folders of its own the search would look at this machine's /usr/share.
        search.DataDirsVariable = dataDirs.empty() ? tree.Path("no-data") : dataDirs;
        const std::string expected = *c.Expected ? fs::weakly_canonical(tree.Path(c.Expected)).string() : "";
        EXPECT_EQ(FindHelpFile(search), expected);
    }
}

TEST(HelpFile, DataFoldersDefaultToTheStandardOnes) {
    HelpFileSearch search;
    search.DataDirsVariable = "";
    const std::vector<std::string> candidates = HelpFileCandidates(search);
    const std::vector<std::string> expected = {
        "/usr/local/share/doc/tessaron/README.md", "/usr/local/share/doc/tessaron/README.md.gz",
        "/usr/share/doc/tessaron/README.md", "/usr/share/doc/tessaron/README.md.gz"};
    EXPECT_EQ(candidates, expected);
}

TEST(HelpFile, EmptyEntriesOfTheDataFoldersAreSkipped) {
    HelpFileSearch search;
    search.DataDirsVariable = ":/a::/b:";
    const std::vector<std::string> expected = {"/a/doc/tessaron/README.md", "/a/doc/tessaron/README.md.gz",
                                               "/b/doc/tessaron/README.md", "/b/doc/tessaron/README.md.gz"};
    EXPECT_EQ(HelpFileCandidates(search), expected);
}

TEST(HelpFile, CompressedByItsName) {
    EXPECT_TRUE(IsCompressedHelpFile("/usr/share/doc/tessaron/README.md.gz"));
    EXPECT_FALSE(IsCompressedHelpFile("/usr/share/doc/tessaron/README.md"));
    EXPECT_FALSE(IsCompressedHelpFile(".gz"));
}

}  // namespace
}  // namespace tessaron
