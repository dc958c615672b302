#include <gtest/gtest.h>
#include <stdlib.h>

#include <QTest>
#include <filesystem>
#include <fstream>
#include <string>

#include "gui/windows/help_window.h"
#include "gui_test_support.h"

namespace tessaron {
namespace {

// Puts `folder` alone on PATH for one scope.
class PathScope {
public:
    explicit PathScope(const std::string& folder) : saved_(getenv("PATH") ? getenv("PATH") : "") {
        setenv("PATH", folder.c_str(), 1);
    }
    ~PathScope() { setenv("PATH", saved_.c_str(), 1); }

private:
    std::string saved_;
};

TEST(HelpLauncher, FailsWhenTheDesktopLauncherIsMissingOrFindsNoViewer) {
    struct Case {
        const char* What;
        const char* Script;  // the xdg-open on PATH; null: none at all
        bool Fails;
    };
    const Case cases[] = {
        {"no xdg-open", nullptr, true},
        {"no program for Markdown files", "#!/bin/sh\necho 'xdg-open: no method available' >&2\nexit 3\n",
         true},
        {"a viewer took the file", "#!/bin/sh\nexit 0\n", false},
    };
    for (const Case& c : cases) {
        gui_test::TempFolder folder;
        if (c.Script) {
            const std::string launcher = folder.File("xdg-open");
            std::ofstream(launcher) << c.Script;
            std::filesystem::permissions(launcher, std::filesystem::perms::owner_all);
        }
        PathScope path(folder.File(""));
        bool failed = false, ended = false;
        LaunchWithDesktop("/tmp/README.md", [&] { failed = true; });
        // The launcher's end is waited for through the event loop; a success says nothing.
        ended = QTest::qWaitFor([&] { return failed; }, c.Fails ? 5000 : 1000);
        EXPECT_EQ(ended, c.Fails) << c.What;
        EXPECT_EQ(failed, c.Fails) << c.What;
    }
}

}  // namespace
}  // namespace tessaron
