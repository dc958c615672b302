#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>
#include <string>

#include "dde_window_support.h"

namespace tessaron {
namespace {

using gui_dde_test::ActiveWindow;

// Sets or removes DISPLAY for one scope. The desktop's keystroke transfer opens the display
// named there at activation.
class DisplayScope {
public:
    explicit DisplayScope(const std::optional<std::string>& display) {
        if (const char* old = getenv("DISPLAY")) saved_ = old;
        if (display)
            setenv("DISPLAY", display->c_str(), 1);
        else
            unsetenv("DISPLAY");
    }
    ~DisplayScope() {
        if (saved_)
            setenv("DISPLAY", saved_->c_str(), 1);
        else
            unsetenv("DISPLAY");
    }

private:
    std::optional<std::string> saved_;
};

TEST(SendKeystrokes, ActivationWithoutAnXDisplayIsRefusedWithTheReason) {
    DisplayScope noDisplay(std::nullopt);
    ActiveWindow a([](Configuration& c) { c.TransferMode = 0; }, ActivationMode::Test);
    ASSERT_NE(a.window, nullptr);
    EXPECT_TRUE(a.window->ActivationRefused());
    EXPECT_FALSE(a.window->isVisible());
    // The refusal is told, and the window closed, from the event loop.
    EXPECT_TRUE(WaitFor([&] { return a.form->Runtime() == nullptr; }));

    ASSERT_EQ(a.rig.Prompts.Messages.size(), 1u);
    const Message& message = a.rig.Prompts.Messages[0];
    EXPECT_EQ(message.Text, "Send Keystrokes needs an X display: DISPLAY is not set");
    EXPECT_EQ(message.Title, "Tessaron Error");
    EXPECT_EQ(message.Icon, MessageIcon::Exclamation);
    // Back in the setup window with the port closed, as after any end of the activation.
    EXPECT_EQ(a.form->Runtime(), nullptr);
    EXPECT_TRUE(a.form->isVisible());
    EXPECT_EQ(a.rig.App->Mode(), ActivationMode::NotActive);
    EXPECT_FALSE(a.rig.App->Serial().IsPortOpen());
    // The window never stood anywhere: its stored position is untouched.
    EXPECT_EQ(a.rig.Settings.GetSetting("Tessaron - COM1", "Settings", "MainLeft", "none"), "none");
}

TEST(SendKeystrokes, ActivationOnAnXDisplayGoesAhead) {
    const char* display = getenv("DISPLAY");
    ASSERT_TRUE(display && *display) << "needs an X server in DISPLAY (scripts/test starts Xvfb)";
    ActiveWindow a([](Configuration& c) { c.TransferMode = 0; }, ActivationMode::Test);
    ASSERT_NE(a.window, nullptr);
    gui_test::FlushDeletes();
    EXPECT_FALSE(a.window->ActivationRefused());
    EXPECT_TRUE(a.window->isVisible());
    EXPECT_TRUE(a.rig.Prompts.Messages.empty());
    EXPECT_EQ(a.rig.App->Mode(), ActivationMode::Test);
}

}  // namespace
}  // namespace tessaron
