#include "gui/windows/setup_dialog_table.h"

#include "gui/dialogs/dde_target_dialog.h"
#include "gui/dialogs/hot_key_editor.h"
#include "gui/dialogs/keystroke_target_dialog.h"
#include "gui/dialogs/output_string_editor.h"
#include "gui/dialogs/port_settings_dialog.h"
#include "gui/dialogs/preferences_dialog.h"
#include "gui/dialogs/record_wizard_dialogs.h"
#include "gui/dialogs/translation_table_dialog.h"
#include "gui/widgets/picker_dialogs.h"

namespace tessaron {

namespace {

// The editors that insert characters or keys share the setup window's chart and picker.
SetupDialog* MakeTranslationTable(Application& app, QWidget* parent,
                                  TranslationTableDialog::Opening opening) {
    return new TranslationTableDialog(app, PickerDialogs::Of(app, *parent), opening, parent);
}

}  // namespace

std::vector<SetupDialogRow> SetupDialogTable() {
    return {
        {"PortSettings", MakeSetupDialog<PortSettingsDialog>},
        // The Mode entries open their target dialog after they have set the transfer mode.
        {"ModeKeystrokes", MakeSetupDialog<KeystrokeTargetDialog>},
        {"ModeDdeServer", MakeSetupDialog<DdeTargetDialog>},
        {"DefineRecords",
         [](Application& app, QWidget* parent) -> SetupDialog* {
             return new RecordEventsDialog(app, PickerDialogs::Of(app, *parent), parent);
         }},
        {"PreInTrans",
         [](Application& app, QWidget* parent) {
             return MakeTranslationTable(app, parent, TranslationTableDialog::Opening::PreInput);
         }},
        {"DefineTranslate",
         [](Application& app, QWidget* parent) {
             return MakeTranslationTable(app, parent, TranslationTableDialog::Opening::PreTransfer);
         }},
        {"DefineOutputStrings",
         [](Application& app, QWidget* parent) -> SetupDialog* {
             return new OutputStringEditor(app, PickerDialogs::Of(app, *parent), parent);
         }},
        {"MHKActions",
         [](Application& app, QWidget* parent) -> SetupDialog* {
             return new HotKeyEditor(app, PickerDialogs::Of(app, *parent), parent);
         }},
        {"DefinePreferences", MakeSetupDialog<PreferencesDialog>},
        {"ActivateSuspended", MakeSetupDialog<PreferencesDialog>},
    };
}

}  // namespace tessaron
