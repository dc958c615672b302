// The lists of character codes under openbox with the fonts of a desktop: their columns line up.
#include <gtest/gtest.h>

#include <QListWidget>
#include <QTest>

#include "gui/dialogs/record_wizard_dialogs.h"
#include "gui/dialogs/translation_table_dialog.h"
#include "gui/gui_test_support.h"
#include "gui/widgets/picker_dialogs.h"
#include "window_manager_session.h"

namespace tessaron {
namespace {

TEST(CharacterListsUnderOpenbox, Draft) {
    if (!e2e_window::NoWindowManager.empty()) GTEST_SKIP() << e2e_window::NoWindowManager;
    gui_test::Rig rig;
    PickerDialogs pickers(*rig.App, nullptr);
    AsciiChart& chart = pickers.Chart();
    chart.show();
    QTest::qWait(500);
    chart.grab().save("/tmp/af/chart.png");
    chart.hide();
    TranslationTableDialog table(*rig.App, pickers, TranslationTableDialog::Opening::PreInput);
    table.Load();
    table.show();
    QTest::qWait(500);
    table.grab().save("/tmp/af/table.png");
    table.hide();
    DelimiterDialog delim(*rig.App);
    delim.Load();
    delim.show();
    QTest::qWait(500);
    delim.grab().save("/tmp/af/delim.png");
}

}  // namespace
}  // namespace tessaron
