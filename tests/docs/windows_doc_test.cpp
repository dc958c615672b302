// docs/windows.md names today's classes: each class of its table is declared in the file of
// its row, and each class of ours its text names (`Name::...`, `Name<...>`) is declared in the
// tree.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace tessaron {
namespace {

namespace fs = std::filesystem;

std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::vector<std::string> Backticked(const std::string& text) {
    std::vector<std::string> names;
    const std::regex quoted("`([^`]+)`");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), quoted); it != std::sregex_iterator(); ++it)
        names.push_back((*it)[1]);
    return names;
}

bool Declares(const std::string& source, const std::string& name) {
    return std::regex_search(source,
                             std::regex("\\b(class|struct)\\s+" + name + "\\b\\s*(final\\b\\s*)?[:{]"));
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    return lines;
}

const fs::path Source = TESSARON_SOURCE_DIR;

TEST(WindowsDoc, EveryClassOfTheTableIsDeclaredInTheFileOfItsRow) {
    int rows = 0;
    for (const std::string& line : Lines(Read(Source / "docs/windows.md"))) {
        if (line.rfind("| `", 0) != 0) continue;  // the rows of the table start with an object name
        std::vector<std::string> cells;
        for (size_t start = 1, end; (end = line.find('|', start)) != std::string::npos; start = end + 1)
            cells.push_back(line.substr(start, end - start));
        ASSERT_GE(cells.size(), 3u) << line;
        const std::vector<std::string> files = Backticked(cells[2]);
        ASSERT_EQ(files.size(), 1u) << line;
        ASSERT_TRUE(fs::exists(Source / files[0])) << files[0];
        const std::string header = Read(Source / files[0]);
        for (const std::string& name : Backticked(cells[1]))
            EXPECT_TRUE(Declares(header, name)) << name << " in " << files[0];
        ++rows;
    }
    EXPECT_GT(rows, 20);
}

TEST(WindowsDoc, EveryClassTheTextNamesIsDeclaredInTheTree) {
    std::set<std::string> named;
    const std::regex classLike("^([A-Z][A-Za-z0-9]*)(::|<)");
    for (const std::string& token : Backticked(Read(Source / "docs/windows.md"))) {
        std::smatch m;
        // The toolkit's own names (QObject::objectName, Qt::NoFocus) are not ours to check.
        if (std::regex_search(token, m, classLike) && token[0] != 'Q') named.insert(m[1]);
    }
    ASSERT_FALSE(named.empty());
    std::string tree;
    for (const auto& entry : fs::recursive_directory_iterator(Source / "src"))
        if (entry.path().extension() == ".h") tree += Read(entry.path());
    for (const std::string& name : named) EXPECT_TRUE(Declares(tree, name)) << name;
}

}  // namespace
}  // namespace tessaron
