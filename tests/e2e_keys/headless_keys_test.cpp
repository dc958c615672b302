// `tessaron --headless` in Send Keystrokes mode: readings from a pseudo terminal typed into a
// window on a private X server; refused without a display.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTemporaryDir>

#include <cstdlib>

#include "e2e_headless/headless_harness.h"
#include "platform/x11/x11_keystrokes.h"
#include "platform/x11/x11_window_system.h"
#include "x_session.h"

namespace tessaron {
namespace {

Configuration KeystrokeConfiguration(const std::string& title) {
    Configuration config = e2e::LogToDiskConfiguration("unused.log");
    config.TransferMode = 0;
    config.KeyAppSpecified = true;
    config.KeyAppTitle = title;
    config.InterCharDelay = 0;
    config.NumFields = 1;
    config.FieldPostamble[1] = "";  // the CR that ends the record is typed as Enter
    return config;
}

TEST(HeadlessKeystrokes, TypesEachRecordIntoTheTargetWindow) {
    if (!std::getenv("DISPLAY"))
        GTEST_SKIP() << "needs an X display: DISPLAY is not set (scripts/test starts Xvfb)";
    XSession session;
    std::string why;
    if (!session.Start(why)) GTEST_SKIP() << "cannot start a private X server: " << why;
    TargetWindow target("Headless Keys Target", session.Folder() + "/headless");
    ASSERT_TRUE(target.Started());
    auto connection = X11Connection::Open(why);
    ASSERT_TRUE(connection) << why;
    X11WindowSystem windows(*connection);
    ASSERT_TRUE(WaitUntil(
        [&] {
            for (const WindowId w : windows.TopLevelWindows())
                if (windows.WindowTitle(w) == "Headless Keys Target") return true;
            return false;
        },
        20000));

    QTemporaryDir home;
    const std::string configPath = home.path().toStdString() + "/KEYS.QR3";
    ASSERT_TRUE(e2e::SaveConfiguration(KeystrokeConfiguration("keys target"), configPath));
    e2e::PtyPair line;
    ASSERT_TRUE(line.Ok());
    e2e::HeadlessProcess run(home);
    ASSERT_TRUE(run.Start(configPath, line.SlavePath()));
    ASSERT_TRUE(run.WaitUntilHolding(line.SlavePath(), 20000)) << run.Stderr();

    ASSERT_TRUE(line.Write("12.5 g\r-0.75 kg\r"));
    EXPECT_TRUE(target.WaitForText("12.5 g\n-0.75 kg\n")) << target.Text() << "\n" << run.Stderr();
    run.Signal(SIGTERM);
    EXPECT_EQ(run.WaitForExit(20000), 0) << run.Stderr();
}

// A target that is not there is told once on stderr, not at every record, and again when its
// window has come; the records after that are typed into it.
TEST(HeadlessKeystrokes, AMissingTargetIsToldOnceAndAgainWhenItComes) {
    if (!std::getenv("DISPLAY"))
        GTEST_SKIP() << "needs an X display: DISPLAY is not set (scripts/test starts Xvfb)";
    XSession session;
    std::string why;
    if (!session.Start(why)) GTEST_SKIP() << "cannot start a private X server: " << why;
    QTemporaryDir home;
    const std::string configPath = home.path().toStdString() + "/KEYS.QR3";
    ASSERT_TRUE(e2e::SaveConfiguration(KeystrokeConfiguration("late target"), configPath));
    e2e::PtyPair line;
    ASSERT_TRUE(line.Ok());
    e2e::HeadlessProcess run(home);
    ASSERT_TRUE(run.Start(configPath, line.SlavePath()));
    ASSERT_TRUE(run.WaitUntilHolding(line.SlavePath(), 20000)) << run.Stderr();

    const std::string missing = "Send Keystrokes: no window's title contains LATE TARGET";
    ASSERT_TRUE(line.Write("1\r2\r3\r"));
    ASSERT_TRUE(WaitUntil([&] { return run.Stderr().find(missing) != std::string::npos; }, 20000))
        << run.Stderr();

    TargetWindow target("Late Target", session.Folder() + "/late");
    ASSERT_TRUE(target.Started());
    auto connection = X11Connection::Open(why);
    ASSERT_TRUE(connection) << why;
    X11WindowSystem windows(*connection);
    ASSERT_TRUE(WaitUntil(
        [&] {
            for (const WindowId w : windows.TopLevelWindows())
                if (windows.WindowTitle(w) == "Late Target") return true;
            return false;
        },
        20000));
    ASSERT_TRUE(line.Write("4\r"));
    EXPECT_TRUE(target.WaitForText("4\n")) << target.Text() << "\n" << run.Stderr();
    run.Signal(SIGTERM);
    EXPECT_EQ(run.WaitForExit(20000), 0) << run.Stderr();
    const std::string err = run.Stderr();
    size_t told = 0;
    for (size_t at = err.find(missing); at != std::string::npos; at = err.find(missing, at + 1)) ++told;
    EXPECT_EQ(told, 1u) << err;
    EXPECT_NE(err.find("Send Keystrokes: a window whose title contains LATE TARGET is there again"),
              std::string::npos)
        << err;
}

TEST(HeadlessKeystrokes, IsRefusedWithoutADisplay) {
    QTemporaryDir home;
    const std::string configPath = home.path().toStdString() + "/KEYS.QR3";
    ASSERT_TRUE(e2e::SaveConfiguration(KeystrokeConfiguration("anything"), configPath));
    e2e::PtyPair line;
    ASSERT_TRUE(line.Ok());
    const char* display = std::getenv("DISPLAY");
    const std::string saved = display ? display : "";
    unsetenv("DISPLAY");
    e2e::HeadlessProcess run(home);
    const bool started = run.Start(configPath, line.SlavePath());
    if (display) setenv("DISPLAY", saved.c_str(), 1);
    ASSERT_TRUE(started);
    EXPECT_EQ(run.WaitForExit(20000), 1);
    EXPECT_NE(run.Stderr().find("Send Keystrokes needs an X display"), std::string::npos) << run.Stderr();
}

}  // namespace
}  // namespace tessaron

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
