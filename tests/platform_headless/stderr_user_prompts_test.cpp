#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <utility>

#include "platform/headless/stderr_user_prompts.h"

namespace tessaron {
namespace {

std::string Printed(std::FILE* f) {
    std::rewind(f);
    std::string text;
    for (int c; (c = std::fgetc(f)) != EOF;) text += static_cast<char>(c);
    return text;
}

TEST(StderrUserPrompts, PrintsTitleTextAndDetailAndAnswersWithoutChangingAnything) {
    struct Case {
        MessageButtons buttons;
        MessageAnswer answer;
    };
    for (const Case c :
         {Case{MessageButtons::Ok, MessageAnswer::Ok}, Case{MessageButtons::OkCancel, MessageAnswer::Cancel},
          Case{MessageButtons::YesNo, MessageAnswer::No},
          Case{MessageButtons::YesNoCancel, MessageAnswer::Cancel},
          Case{MessageButtons::RetryCancel, MessageAnswer::Cancel},
          Case{MessageButtons::AbortRetryIgnore, MessageAnswer::Abort}}) {
        SCOPED_TRACE(static_cast<int>(c.buttons));
        std::FILE* out = std::tmpfile();
        ASSERT_NE(out, nullptr);
        StderrUserPrompts prompts(out);
        Message m;
        m.Title = "Tessaron - COM1 ERROR!";
        m.Text = "File I/O Error Writing To: /x.log\rPermission denied";
        m.Buttons = c.buttons;
        EXPECT_EQ(prompts.ShowMessage(m), c.answer);
        m.Title.clear();
        m.Detail = "why";
        m.Text = "second";
        prompts.ShowMessage(m);
        EXPECT_EQ(Printed(out),
                  "tessaron: Tessaron - COM1 ERROR!: File I/O Error Writing To: /x.log\n"
                  "tessaron: Permission denied\n"
                  "tessaron: second\ntessaron: why\n");
        std::fclose(out);
    }
}

// In the journal's form: a failure is an error, an unanswered question a warning.
TEST(StderrUserPrompts, TheJournalPriorityFollowsTheIcon) {
    const std::pair<MessageIcon, const char*> cases[] = {{MessageIcon::Critical, "<3>"},
                                                         {MessageIcon::Exclamation, "<3>"},
                                                         {MessageIcon::Question, "<4>"},
                                                         {MessageIcon::Information, "<6>"},
                                                         {MessageIcon::None, "<6>"}};
    for (const auto& [icon, prefix] : cases) {
        std::FILE* out = std::tmpfile();
        ASSERT_NE(out, nullptr);
        StderrUserPrompts prompts(out, true);
        Message m;
        m.Title = "Device Error";
        m.Text = "Device COM1 Not Available.";
        m.Icon = icon;
        prompts.ShowMessage(m);
        EXPECT_EQ(Printed(out), std::string(prefix) + "tessaron: Device Error: Device COM1 Not Available.\n")
            << static_cast<int>(icon);
        std::fclose(out);
    }
}

TEST(StderrUserPrompts, CancelsInputBoxesAndFileDialogs) {
    std::FILE* out = std::tmpfile();
    ASSERT_NE(out, nullptr);
    StderrUserPrompts prompts(out);
    EXPECT_EQ(prompts.InputBox("Device:", "Title", "initial"), "");
    EXPECT_EQ(prompts.FileDialog({}), "");
    EXPECT_NE(Printed(out).find("tessaron: Title: Device:\ntessaron: (no one to answer: cancelled)\n"),
              std::string::npos);
    std::fclose(out);
}

}  // namespace
}  // namespace tessaron
