#include <gtest/gtest.h>

#include <QFileInfo>
#include <QTemporaryDir>

#include "platform/qt/qt_settings_store.h"

namespace tessaron {
namespace {

TEST(QtSettingsStore, KeepsEachApplicationInItsOwnFileAndEveryByteOfAValue) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    std::string bytes;
    for (int c = 0; c < 256; ++c) bytes += static_cast<char>(c);
    {
        QtSettingsStore store(dir.path());
        store.SaveSetting("Tessaron - COM1", "Settings", "MainLeft", "1500");
        store.SaveSetting("Tessaron", "MRUFiles", "0", bytes);
        store.SaveSetting("a/../../b", "Settings", "x", "inside");
    }
    QtSettingsStore store(dir.path());
    EXPECT_EQ(store.GetSetting("Tessaron - COM1", "Settings", "MainLeft", "1000"), "1500");
    EXPECT_EQ(store.GetSetting("Tessaron - COM1", "Settings", "MainTop", "1000"), "1000");
    EXPECT_EQ(store.GetSetting("Tessaron - COM2", "Settings", "MainLeft", "none"), "none");
    EXPECT_EQ(store.GetSetting("Tessaron", "MRUFiles", "0", ""), bytes);
    EXPECT_EQ(store.GetSetting("a/../../b", "Settings", "x", ""), "inside");

    EXPECT_TRUE(QFileInfo::exists(store.FileFor("Tessaron - COM1")));
    for (const char* application : {"Tessaron - COM1", "Tessaron", "a/../../b"})
        EXPECT_EQ(QFileInfo(store.FileFor(application)).absolutePath(),
                  QFileInfo(dir.path()).absoluteFilePath())
            << application;
}

}  // namespace
}  // namespace tessaron
