// The program itself, started without a display: one clear line and a failure status.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>

namespace {

TEST(DesktopStart, WithoutADisplayItSaysSoAndPointsToHeadless) {
    const QString program = QString(TESSARON_BINARY_DIR) + "/src/tessaron";
    if (!QFileInfo(program).isExecutable()) GTEST_SKIP() << "the program is not built";
    struct Case {
        const char* Display;  // nullptr: unset
        const char* Expected;
    };
    const Case cases[] = {
        {nullptr, "neither DISPLAY nor WAYLAND_DISPLAY is set"},
        {":4093", "cannot connect to the X display :4093"},
    };
    for (const Case& c : cases) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) env.remove(name);
        if (c.Display) env.insert("DISPLAY", c.Display);
        QProcess process;
        process.setProcessEnvironment(env);
        process.start(program, {});
        ASSERT_TRUE(process.waitForFinished(30000));
        const QString err = QString::fromLocal8Bit(process.readAllStandardError()).trimmed();
        EXPECT_NE(process.exitCode(), 0);
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        EXPECT_TRUE(err.contains(c.Expected)) << err.toStdString();
        EXPECT_TRUE(err.contains("tessaron --headless FILE")) << err.toStdString();
        EXPECT_EQ(err.count('\n'), 0) << err.toStdString();
    }
}

}  // namespace
