// Files named by a caller or a file are opened without blocking and only when they are of a
// kind the use accepts.
#include "files/open_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "file_test_support.h"

namespace tessaron {
namespace {

struct Row {
    const char* Name;
    FileUse Use;
    FileKinds Kinds;
    bool Opens;
    const char* Error;  // when it does not open
};

// Each kind of path under each use; a FIFO or a terminal must come back at once.
const Row Rows[] = {
    {"regular", FileUse::Read, FileKinds::RegularOnly, true, ""},
    {"regular", FileUse::Append, FileKinds::RegularOnly, true, ""},
    {"missing", FileUse::Read, FileKinds::RegularOnly, false, "No such file or directory"},
    {"missing", FileUse::Append, FileKinds::RegularOnly, true, ""},
    {"fifo", FileUse::Read, FileKinds::RegularOnly, false, "not a regular file"},
    {"fifo", FileUse::Append, FileKinds::RegularOrCharacterDevice, false, "not a regular file"},
    {"fifo", FileUse::Replace, FileKinds::RegularOrCharacterDevice, false, "not a regular file"},
    {"folder", FileUse::Read, FileKinds::RegularOnly, false, "not a regular file"},
    {"/dev/null", FileUse::Read, FileKinds::RegularOnly, false, "not a regular file"},
    {"/dev/null", FileUse::Append, FileKinds::RegularOrCharacterDevice, true, ""},
    {"/dev/tty", FileUse::Read, FileKinds::RegularOnly, false, ""},
};

TEST(OpenFile, OpensOnlyWhatTheUseAcceptsAndNeverWaits) {
    TempFolder folder;
    WriteText(folder.File("regular"), "content");
    folder.Fifo("fifo");
    std::filesystem::create_directory(folder.File("folder"));
    for (const Row& row : Rows) {
        const std::string name = row.Name;
        const std::string path = name[0] == '/' ? name : folder.File(name);
        std::string error;
        std::FILE* file = OpenFile(path, row.Use, row.Kinds, error);
        EXPECT_EQ(file != nullptr, row.Opens) << name << " " << static_cast<int>(row.Use) << " " << error;
        if (file) std::fclose(file);
        if (!row.Opens && *row.Error) EXPECT_EQ(error, row.Error) << name;
    }
}

TEST(OpenFile, AFifoWithAReaderIsRefusedForWriting) {
    TempFolder folder;
    const std::string fifo = folder.Fifo("fifo");
    const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    std::string error;
    EXPECT_EQ(OpenFile(fifo, FileUse::Append, FileKinds::RegularOrCharacterDevice, error), nullptr);
    EXPECT_EQ(error, "not a regular file");
    ::close(reader);
}

TEST(OpenFile, ARegularFileReadsAndWritesAsUsual) {
    TempFolder folder;
    const std::string path = folder.File("log");
    std::string error;
    for (const char* piece : {"one ", "two"}) {
        std::FILE* file = OpenFile(path, FileUse::Append, FileKinds::RegularOnly, error);
        ASSERT_NE(file, nullptr) << error;
        // Blocking again: a large write goes through whole.
        EXPECT_EQ(::fcntl(::fileno(file), F_GETFL) & O_NONBLOCK, 0);
        std::fputs(piece, file);
        std::fclose(file);
    }
    EXPECT_EQ(ReadText(path), "one two");
    std::FILE* file = OpenFile(path, FileUse::Replace, FileKinds::RegularOnly, error);
    ASSERT_NE(file, nullptr);
    std::fputs("new", file);
    std::fclose(file);
    EXPECT_EQ(ReadText(path), "new");
}

}  // namespace
}  // namespace tessaron
