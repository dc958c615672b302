// The program itself, started without a display: one clear line and a failure status.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

namespace {

TEST(DesktopStart, WithoutADisplayItSaysSoAndPointsToHeadless) {
    const QString program = QString(TESSARON_BINARY_DIR) + "/src/tessaron";
    if (!QFileInfo(program).isExecutable()) GTEST_SKIP() << "the program is not built";
    struct Case {
        const char* Display;  // nullptr: unset
        const char* Wayland;  // nullptr: unset
        QStringList Arguments;
        const char* Platform;  // QT_QPA_PLATFORM; nullptr: unset
        const char* Expected;
    };
    const Case cases[] = {
        {nullptr, nullptr, {}, nullptr, "neither DISPLAY nor WAYLAND_DISPLAY is set"},
        {":4093", nullptr, {}, nullptr, "cannot connect to the X display :4093"},
        // Only Wayland: the toolkit would abort; the keystrokes need X11 anyway.
        {nullptr, "wayland-0", {}, nullptr, "this Wayland session has no X display (XWayland)"},
        {":4093", "wayland-0", {}, nullptr, "cannot connect to the X display :4093"},
        // The X platform chosen by the user needs its display just the same.
        {nullptr, "wayland-0", {"-platform", "xcb"}, nullptr, "no X display for the platform xcb"},
        {nullptr, nullptr, {}, "xcb", "no X display for the platform xcb: DISPLAY is not set"},
        {":4093", nullptr, {}, "xcb", "cannot connect to the X display :4093"},
        {nullptr,
         nullptr,
         {"-platform", "xcb", "-display", ":4093"},
         nullptr,
         "cannot connect to the X display :4093"},
    };
    for (const Case& c : cases) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) env.remove(name);
        if (c.Display) env.insert("DISPLAY", c.Display);
        if (c.Wayland) env.insert("WAYLAND_DISPLAY", c.Wayland);
        if (c.Platform) env.insert("QT_QPA_PLATFORM", c.Platform);
        QProcess process;
        process.setProcessEnvironment(env);
        process.start(program, c.Arguments);
        ASSERT_TRUE(process.waitForFinished(30000));
        const QString err = QString::fromLocal8Bit(process.readAllStandardError()).trimmed();
        EXPECT_EQ(process.exitCode(), 2) << err.toStdString();
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        EXPECT_TRUE(err.contains(c.Expected)) << err.toStdString();
        EXPECT_TRUE(err.contains("tessaron --headless FILE")) << err.toStdString();
        EXPECT_EQ(err.count('\n'), 0) << err.toStdString();
    }
}

// Under Wayland with XWayland the program starts on the X display and says once that
// keystrokes reach only X11 windows; a command-line file that cannot be loaded still ends the
// program without a window, but with one line on stderr.
TEST(DesktopStart, OnXWaylandItSaysSoOnceAndAMissingFileGetsOneLine) {
    const QString program = QString(TESSARON_BINARY_DIR) + "/src/tessaron";
    if (!QFileInfo(program).isExecutable()) GTEST_SKIP() << "the program is not built";
    if (qEnvironmentVariableIsEmpty("DISPLAY")) GTEST_SKIP() << "needs the X display of scripts/test";
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("QT_QPA_PLATFORM");
    env.insert("WAYLAND_DISPLAY", "wayland-tessaron-test");
    env.insert("HOME", home.path());
    env.insert("XDG_CONFIG_HOME", home.path() + "/config");
    QProcess process;
    process.setProcessEnvironment(env);
    const QString missing = home.filePath("missing.QR3");
    process.start(program, {missing});
    ASSERT_TRUE(process.waitForFinished(30000));
    const QString err = QString::fromLocal8Bit(process.readAllStandardError());
    EXPECT_EQ(process.exitCode(), 2) << err.toStdString();
    EXPECT_EQ(err.count("running on XWayland"), 1) << err.toStdString();
    EXPECT_TRUE(err.contains("reach only X11 windows")) << err.toStdString();
    EXPECT_EQ(err.count("tessaron: " + missing + " could not be loaded: no such file"), 1)
        << err.toStdString();
}

// The toolkit's own options reach it: -platform offscreen starts without any display.
TEST(DesktopStart, TheToolkitsPlatformOptionReachesIt) {
    const QString program = QString(TESSARON_BINARY_DIR) + "/src/tessaron";
    if (!QFileInfo(program).isExecutable()) GTEST_SKIP() << "the program is not built";
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) env.remove(name);
    env.insert("HOME", home.path());
    env.insert("XDG_CONFIG_HOME", home.path() + "/config");
    QProcess process;
    process.setProcessEnvironment(env);
    const QString missing = home.filePath("missing.QR3");
    process.start(program, {"-platform", "offscreen", missing});
    ASSERT_TRUE(process.waitForFinished(30000));
    const QString err = QString::fromLocal8Bit(process.readAllStandardError());
    EXPECT_EQ(process.exitCode(), 2) << err.toStdString();
    EXPECT_TRUE(err.contains("tessaron: " + missing + " could not be loaded")) << err.toStdString();
}

}  // namespace
