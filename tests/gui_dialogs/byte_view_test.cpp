#include <gtest/gtest.h>

#include <QLineEdit>

#include "dialog_rig.h"
#include "gui/widgets/byte_view.h"

namespace tessaron {
namespace {

using dialog_test::Child;
using dialog_test::ShowActive;

struct EditCase {
    const char* Name;
    std::string Start;
    // Caret position (-1: the end) and what is typed there; "\b" is Backspace, "\x7f" Delete.
    std::vector<std::pair<int, std::string>> Edits;
    std::string Expected;
};

class OutputBox : public ::testing::TestWithParam<EditCase> {};

// NUL shows as the same character as 255 in the box; editing elsewhere keeps every byte.
TEST_P(OutputBox, EditsKeepTheOtherBytesExactly) {
    const EditCase& c = GetParam();
    dialog_test::Rig rig;
    QWidget window;
    ByteView view(*rig.App, &window);
    view.SetOutputText(c.Start);
    ShowActive(window);
    auto* box = Child<QLineEdit>(view, "OutputBuffer");
    box->setFocus();
    for (const auto& [caret, keys] : c.Edits) {
        box->setCursorPosition(caret < 0 ? static_cast<int>(box->text().size()) : caret);
        for (char key : keys) {
            if (key == '\b')
                QTest::keyClick(box, Qt::Key_Backspace);
            else if (key == '\x7f')
                QTest::keyClick(box, Qt::Key_Delete);
            else
                QTest::keyClick(box, key);
        }
    }
    EXPECT_EQ(view.OutputText(), c.Expected);
}

const std::string Nul(1, '\0');

INSTANTIATE_TEST_SUITE_P(
    Nul, OutputBox,
    ::testing::Values(EditCase{"TypedBeforeAndAfter", "A" + Nul, {{0, "X"}, {-1, "B"}}, "XA" + Nul + "B"},
                      EditCase{"DeletedBefore", "XAZ" + Nul + "B", {{3, "\b"}}, "XA" + Nul + "B"},
                      EditCase{"DeletedAfter", "XA" + Nul + "CB", {{3, "\x7f"}}, "XA" + Nul + "B"},
                      EditCase{"OneOfTwoDeleted", "XA" + Nul + Nul + "B", {{2, "\x7f"}}, "XA" + Nul + "B"},
                      EditCase{"TypedBetweenTwo", Nul + Nul, {{1, "A"}}, Nul + "A" + Nul}),
    [](const ::testing::TestParamInfo<EditCase>& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace tessaron
