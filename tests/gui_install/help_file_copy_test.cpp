// Help hands the desktop's viewer a readable manual even where a package compressed it.
#include "gui/help_file_copy.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <QFile>
#include <QTemporaryDir>

namespace tessaron {
namespace {

const QByteArray Manual = "# Tessaron\n\nTessaron connects an instrument on a serial port.\n";

void WriteCompressed(const QString& path, const QByteArray& bytes) {
    gzFile out = gzopen(QFile::encodeName(path).constData(), "wb9");
    ASSERT_NE(out, nullptr);
    ASSERT_EQ(gzwrite(out, bytes.constData(), static_cast<unsigned>(bytes.size())), bytes.size());
    gzclose(out);
}

QByteArray Read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(HelpFileCopy, APlainManualIsOpenedWhereItIs) {
    QTemporaryDir dir;
    const QString manual = dir.filePath("README.md");
    EXPECT_EQ(ReadableHelpFile(manual, dir.filePath("cache")).toStdString(), manual.toStdString());
    EXPECT_FALSE(QFile::exists(dir.filePath("cache/README.md")));
}

TEST(HelpFileCopy, ACompressedManualIsExpandedIntoTheCache) {
    QTemporaryDir dir;
    WriteCompressed(dir.filePath("README.md.gz"), Manual);
    const QString cache = dir.filePath("cache/Tessaron");
    const QString readable = ReadableHelpFile(dir.filePath("README.md.gz"), cache);
    EXPECT_EQ(readable.toStdString(), (cache + "/README.md").toStdString());
    EXPECT_EQ(Read(readable), Manual);

    // A newer package's manual replaces the copy of the old one.
    const QByteArray newer = Manual + "More.\n";
    WriteCompressed(dir.filePath("README.md.gz"), newer);
    EXPECT_EQ(Read(ReadableHelpFile(dir.filePath("README.md.gz"), cache)), newer);
}

TEST(HelpFileCopy, ADamagedOrMissingArchiveGivesNoCopy) {
    QTemporaryDir dir;
    QByteArray damaged;
    {
        WriteCompressed(dir.filePath("whole.gz"), Manual);
        damaged = Read(dir.filePath("whole.gz"));
        damaged.chop(12);  // cut into the compressed data and its check sum
    }
    QFile file(dir.filePath("README.md.gz"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(damaged);
    file.close();
    EXPECT_EQ(ReadableHelpFile(dir.filePath("README.md.gz"), dir.filePath("cache")).toStdString(), "");
    EXPECT_FALSE(QFile::exists(dir.filePath("cache/README.md")));
    EXPECT_EQ(ReadableHelpFile(dir.filePath("missing/README.md.gz"), dir.filePath("cache")).toStdString(),
              "");
}

}  // namespace
}  // namespace tessaron
