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
#include "gui/windows/setup_window.h"

namespace tessaron {

namespace {

// The editors that insert characters or keys share the setup window's chart and picker.
SetupDialog* MakeTranslationTable(Application& app, QWidget* parent,
                                  TranslationTableDialog::Opening opening) {
    return new TranslationTableDialog(app, PickerDialogs::Of(app, *parent), opening, parent);
}

}  // namespace

// The captions are marked for the catalogue in the setup window's context; the window translates
// them where it builds its menus.
std::vector<SetupDialogRow> SetupDialogTable() {
    using Place = MenuPlace;
    return {
        {"PortSettings",
         MakeSetupDialog<PortSettingsDialog>,
         {Place::Port, QT_TRANSLATE_NOOP("tessaron::SetupWindow", "&Settings..."), true, nullptr,
          &SetupWindow::ClosePortAnalyzer}},
        {"ModeKeystrokes",
         MakeSetupDialog<KeystrokeTargetDialog>,
         {Place::Mode, QT_TRANSLATE_NOOP("tessaron::SetupWindow", "&Send Keystrokes To..."), true, nullptr,
          &SetupWindow::ModeKeystrokes, EntryUse::ChoosesMode}},
        {"ModeDdeServer",
         MakeSetupDialog<DdeTargetDialog>,
         {Place::Mode, QT_TRANSLATE_NOOP("tessaron::SetupWindow", "&DDE Server..."), true, nullptr,
          &SetupWindow::ModeDdeServer, EntryUse::ChoosesMode}},
        {"DefineRecords",
         [](Application& app, QWidget* parent) -> SetupDialog* {
             return new RecordEventsDialog(app, PickerDialogs::Of(app, *parent), parent);
         },
         {Place::Define, QT_TRANSLATE_NOOP("tessaron::SetupWindow", "Input Data Record &Structure...")}},
        {"PreInTrans",
         [](Application& app, QWidget* parent) {
             return MakeTranslationTable(app, parent, TranslationTableDialog::Opening::PreInput);
         },
         {Place::Define, QT_TRANSLATE_NOOP("tessaron::SetupWindow", "Pre-&Input Character Translations..."),
          true, "DefineSeparator1"}},
        {"DefineTranslate",
         [](Application& app, QWidget* parent) {
             return MakeTranslationTable(app, parent, TranslationTableDialog::Opening::PreTransfer);
         },
         {Place::Define,
          QT_TRANSLATE_NOOP("tessaron::SetupWindow", "Pre-&Transfer Character Translations...")}},
        {"DefineOutputStrings",
         [](Application& app, QWidget* parent) -> SetupDialog* {
             return new OutputStringEditor(app, PickerDialogs::Of(app, *parent), parent);
         },
         {Place::Define, QT_TRANSLATE_NOOP("tessaron::SetupWindow", "Serial &Output Strings..."), true,
          "DefineSeparator2"}},
        {"MHKActions",
         [](Application& app, QWidget* parent) -> SetupDialog* {
             return new HotKeyEditor(app, PickerDialogs::Of(app, *parent), parent);
         },
         {Place::Define, QT_TRANSLATE_NOOP("tessaron::SetupWindow", "&Hot Keys and Hot Key Actions...")}},
        {"DefinePreferences",
         MakeSetupDialog<PreferencesDialog>,
         {Place::Define, QT_TRANSLATE_NOOP("tessaron::SetupWindow", "&Preferences..."), true,
          "DefineSeparator3"}},
        {"ActivateSuspended",
         MakeSetupDialog<PreferencesDialog>,
         {Place::Activate, QT_TRANSLATE_NOOP("tessaron::SetupWindow", "Activate Initially &Suspended"),
          false}},
    };
}

}  // namespace tessaron
