// The setup dialogs with the setup window's menu entries that open them. Adding a dialog is one
// row here (and its model and widget); the setup window builds the entry from the row.
#pragma once

#include <QWidget>
#include <functional>
#include <vector>

#include "runtime/application.h"

namespace tessaron {

class SetupDialog;
class SetupWindow;

// Creates the dialog the first time its entry is chosen; it is kept (hidden) until the setup
// window unloads its dialogs at a Normal Mode activation. Null: nothing to show.
using SetupDialogFactory = std::function<SetupDialog*(Application& app, QWidget* parent)>;

// Where an entry stands among the setup window's menus: the places follow the window's own
// entries (Port: first; Activate: after Virtual Instrument Mode).
enum class MenuPlace { Mode, Port, Define, Activate };

enum class EntryUse {
    OpensDialog,  // disabled while no dialog serves it
    ChoosesMode,  // a checkable transfer mode of its own; its dialog, when there is one, follows
};

struct SetupMenuEntry {
    MenuPlace Place = MenuPlace::Define;
    // The English caption, marked QT_TRANSLATE_NOOP("tessaron::SetupWindow", ...) so that the
    // catalogue holds it; the setup window translates it when it builds the entry.
    const char* Caption = "";
    bool Visible = true;
    const char* SeparatorBefore = nullptr;  // object name of a separator put before the entry
    // The window's own step when the entry is chosen, before the dialog opens.
    void (SetupWindow::*Before)() = nullptr;
    EntryUse Use = EntryUse::OpensDialog;
};

struct SetupDialogRow {
    const char* Action;  // object name of the menu entry
    SetupDialogFactory Make;
    SetupMenuEntry Entry{};
};

template <typename Dialog>
SetupDialog* MakeSetupDialog(Application& app, QWidget* parent) {
    return new Dialog(app, parent);
}

// Every setup dialog of the program, in menu order within each place.
std::vector<SetupDialogRow> SetupDialogTable();

}  // namespace tessaron
