// The setup dialogs and the setup window's menu entries that open them. Adding a dialog is one
// row here (and its model and widget).
#pragma once

#include <QWidget>
#include <functional>
#include <vector>

#include "runtime/application.h"

namespace tessaron {

class SetupDialog;

// Creates the dialog the first time its entry is chosen; it is kept (hidden) until the setup
// window unloads its dialogs at a Normal Mode activation. Null: nothing to show.
using SetupDialogFactory = std::function<SetupDialog*(Application& app, QWidget* parent)>;

struct SetupDialogRow {
    const char* Action;  // object name of the menu entry
    SetupDialogFactory Make;
};

template <typename Dialog>
SetupDialog* MakeSetupDialog(Application& app, QWidget* parent) {
    return new Dialog(app, parent);
}

// Every setup dialog of the program.
std::vector<SetupDialogRow> SetupDialogTable();

}  // namespace tessaron
