// Saving by a temporary file renamed over the target: permissions, stale temporaries of a
// killed save, and targets that are no regular file.
#include "files/replace_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <vector>

#include "file_test_support.h"

namespace tessaron {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> Names(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

mode_t ModeOf(const std::string& path) {
    struct stat st {};
    ::stat(path.c_str(), &st);
    return st.st_mode & 07777;
}

TEST(ReplaceFile, NewContentKeepsTheTargetsPermissionsAndLeavesNothingBeside) {
    TempFolder folder;
    const std::string target = folder.File("scale.QR3");
    WriteText(target, "old");
    ::chmod(target.c_str(), 0600);
    std::string reason;
    ASSERT_TRUE(ReplaceFileContent(target, "new content", reason)) << reason;
    EXPECT_EQ(ReadText(target), "new content");
    EXPECT_EQ(ModeOf(target), 0600u);
    EXPECT_EQ(Names(folder.Path()), std::vector<std::string>{"scale.QR3"});
}

TEST(ReplaceFile, ANewFileGetsWhatTheUmaskAllows) {
    TempFolder folder;
    const mode_t old = ::umask(027);
    std::string reason;
    const bool saved = ReplaceFileContent(folder.File("new.QR3"), "x", reason);
    ::umask(old);
    ASSERT_TRUE(saved) << reason;
    EXPECT_EQ(ModeOf(folder.File("new.QR3")), 0640u);
}

TEST(ReplaceFile, TemporariesLeftByAKilledSaveGoOnTheNextSave) {
    TempFolder folder;
    const std::string target = folder.File("scale.QR3");
    WriteText(target, "old");
    // Two left by saves that were killed, one a save in progress still holds, and files
    // that only look alike.
    WriteText(folder.File(".scale.QR3.0123456789abcdef.tmp"), "half");
    WriteText(folder.File(".scale.QR3.fedcba9876543210.tmp"), "half");
    const std::string busy = folder.File(".scale.QR3.00000000000000aa.tmp");
    WriteText(busy, "being written");
    const int holder = ::open(busy.c_str(), O_RDONLY);
    ASSERT_EQ(::flock(holder, LOCK_EX | LOCK_NB), 0);
    WriteText(folder.File(".other.QR3.0123456789abcdef.tmp"), "someone else's");
    WriteText(folder.File(".scale.QR3.0123.tmp"), "not ours");

    std::string reason;
    ASSERT_TRUE(ReplaceFileContent(target, "new", reason)) << reason;
    EXPECT_EQ(Names(folder.Path()),
              (std::vector<std::string>{".other.QR3.0123456789abcdef.tmp", ".scale.QR3.00000000000000aa.tmp",
                                        ".scale.QR3.0123.tmp", "scale.QR3"}));
    ::close(holder);
}

TEST(ReplaceFile, AFifoIsRefusedAtOnceAndADeviceWrittenDirectly) {
    TempFolder folder;
    const std::string fifo = folder.Fifo("pipe.QR3");
    std::string reason;
    EXPECT_FALSE(ReplaceFileContent(fifo, "x", reason));
    EXPECT_EQ(reason, "not a regular file");
    EXPECT_TRUE(ReplaceFileContent("/dev/null", "x", reason)) << reason;
    if (::access("/dev/full", W_OK) == 0) {
        EXPECT_FALSE(ReplaceFileContent("/dev/full", "x", reason));
        EXPECT_EQ(reason, "No space left on device");
    }
}

TEST(ReplaceFile, ThroughASymbolicLinkTheLinkStays) {
    TempFolder folder;
    const std::string real = folder.File("real.QR3");
    WriteText(real, "old");
    fs::create_symlink(real, folder.File("link.QR3"));
    std::string reason;
    ASSERT_TRUE(ReplaceFileContent(folder.File("link.QR3"), "new", reason)) << reason;
    EXPECT_TRUE(fs::is_symlink(folder.File("link.QR3")));
    EXPECT_EQ(ReadText(real), "new");
}

}  // namespace
}  // namespace tessaron
