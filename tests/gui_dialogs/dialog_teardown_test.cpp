// Every setup dialog destroyed while it is shown, with the focus in each of its boxes in turn:
// deleting its children moves the focus and ends the box's editing, and none of that may reach
// the dialog's own handlers once its destructor has run (the sanitizer build would see it).
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <memory>

#include "dialog_rig.h"
#include "gui/dialogs/setup_dialog.h"
#include "gui/windows/setup_dialog_table.h"

namespace tessaron {
namespace {

using dialog_test::Rig;
using dialog_test::ShowActive;

TEST(SetupDialogTeardown, EveryDialogGoesWhileShownWithTheFocusInAnyOfItsBoxes) {
    Rig rig;
    QWidget window;
    for (const SetupDialogRow& row : SetupDialogTable()) {
        SCOPED_TRACE(row.Action);
        for (int box = 0;; ++box) {
            auto dialog = std::unique_ptr<SetupDialog>(row.Make(*rig.App, &window));
            ASSERT_NE(dialog, nullptr);
            dialog->Load();
            ShowActive(*dialog);
            const QList<QLineEdit*> boxes = dialog->findChildren<QLineEdit*>();
            if (box >= boxes.size()) break;
            if (!boxes[box]->isVisible()) continue;
            boxes[box]->setFocus();
            QCoreApplication::processEvents();
            rig.Config().ConfigChanged = false;
            dialog.reset();
            QCoreApplication::processEvents();
            EXPECT_FALSE(rig.Config().ConfigChanged) << "box " << box;
        }
    }
}

}  // namespace
}  // namespace tessaron
