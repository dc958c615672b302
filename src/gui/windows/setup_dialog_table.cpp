#include "gui/windows/setup_dialog_table.h"

#include "gui/dialogs/dde_target_dialog.h"
#include "gui/dialogs/keystroke_target_dialog.h"
#include "gui/dialogs/port_settings_dialog.h"
#include "gui/dialogs/preferences_dialog.h"
#include "gui/dialogs/record_wizard_dialogs.h"

namespace tessaron {

std::vector<SetupDialogRow> SetupDialogTable() {
    return {
        {"PortSettings", MakeSetupDialog<PortSettingsDialog>},
        // The Mode entries open their target dialog after they have set the transfer mode.
        {"ModeKeystrokes", MakeSetupDialog<KeystrokeTargetDialog>},
        {"ModeDdeServer", MakeSetupDialog<DdeTargetDialog>},
        {"DefineRecordStructure", MakeSetupDialog<RecTypeDialog>},
        {"DefinePreferences", MakeSetupDialog<PreferencesDialog>},
        {"ActivateSuspended", MakeSetupDialog<PreferencesDialog>},
    };
}

}  // namespace tessaron
