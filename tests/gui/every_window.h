// Every window and dialog of the program, built as the program builds them, for the tests that
// go through them all: F1 (help_window_test), names and mnemonics (accessibility_test), the
// translation (e2e_window's German windows). A new window or dialog goes into this list.
#pragma once

#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "gui/dialogs/about_box.h"
#include "gui/dialogs/database_dialog.h"
#include "gui/dialogs/hot_key_picker.h"
#include "gui/dialogs/mqtt_dialog.h"
#include "gui/dialogs/record_definition_editor.h"
#include "gui/dialogs/record_wizard_dialogs.h"
#include "gui/gui_test_support.h"
#include "gui/widgets/ascii_chart.h"
#include "gui/widgets/key_picker.h"
#include "gui/widgets/picker_dialogs.h"
#include "gui/windows/help_window.h"
#include "gui/windows/plot_window.h"
#include "gui/windows/port_analyzer_window.h"
#include "gui/windows/runtime_window.h"
#include "gui/windows/setup_dialog_table.h"
#include "gui/windows/setup_window.h"
#include "gui/windows/virtual_device_window.h"

namespace tessaron::gui_test {

// A configuration that shows every control of the runtime window: three fields, a string
// button, the DTR and BREAK buttons and the date and time.
inline void ShowEveryRuntimeControl(Configuration& c) {
    c.NumFields = 3;
    c.StringText[1] = "T";
    c.StringCaption[1] = "Tare";
    c.RuntimeButtons = 3;
    c.ShowDateTime = true;
}

struct EveryWindow {
    // The dialogs of the setup dialog table, the wizard's, the pickers and the other windows,
    // each a window of its own (parented to the setup window where the program does so).
    std::vector<std::unique_ptr<QWidget>> Owned;
    // The setup window's own pickers (its children), and the runtime window's plot.
    AsciiChart* Chart = nullptr;
    KeyPicker* Keys = nullptr;
    PlotWindow* Plot = nullptr;

    // Owned, the pickers and the plot, in the order built.
    std::vector<QWidget*> Dialogs() const {
        std::vector<QWidget*> all;
        for (const auto& window : Owned) all.push_back(window.get());
        all.push_back(Chart);
        all.push_back(Keys);
        all.push_back(Plot);
        return all;
    }
};

// Every window but the setup window `form` itself (which the caller has) and the help window.
inline EveryWindow BuildEveryWindow(Application& app, SetupWindow& form) {
    EveryWindow w;
    PickerDialogs& pickers = PickerDialogs::Of(app, form);
    for (const SetupDialogRow& row : SetupDialogTable()) w.Owned.emplace_back(row.Make(app, &form));
    w.Owned.emplace_back(std::make_unique<TimeDelayDialog>(app, &form));
    w.Owned.emplace_back(std::make_unique<FixedLengthDialog>(app, &form));
    w.Owned.emplace_back(std::make_unique<RecordStructureDialog>(app, &form));
    w.Owned.emplace_back(std::make_unique<DelimiterDialog>(app, &form));
    w.Owned.emplace_back(std::make_unique<RecordDefinitionEditor>(app, pickers, &form));
    w.Owned.emplace_back(std::make_unique<MqttDialog>(app, &form));
    w.Owned.emplace_back(std::make_unique<DatabaseDialog>(app, &form));
    w.Owned.emplace_back(std::make_unique<HotKeyPicker>(app, &form));
    w.Owned.emplace_back(std::make_unique<AboutBox>(AboutBox::Use::Dialog, &form));
    w.Owned.emplace_back(std::make_unique<PortAnalyzerWindow>(app));
    w.Owned.emplace_back(std::make_unique<VirtualDeviceWindow>(app));
    auto runtime = std::make_unique<RuntimeWindow>(app, Rig::Services(), nullptr);
    runtime->SetPlotShown(true);
    w.Plot = runtime->Plot();
    w.Plot->hide();
    w.Owned.emplace_back(std::move(runtime));
    w.Chart = &pickers.Chart();
    w.Keys = &pickers.Keys();
    return w;
}

// Every window filled as it is when it opens: the setup dialogs from the configuration, the
// record definition editor for the configuration's transfer mode.
inline void LoadEveryWindow(EveryWindow& every) {
    for (QWidget* window : every.Dialogs()) {
        if (auto* dialog = qobject_cast<SetupDialog*>(window)) dialog->Load();
        if (auto* editor = qobject_cast<RecordDefinitionEditor*>(window))
            editor->Setup(EditorFrame{true, true});
    }
}

// "PortSetup", or "ComShow (PortAnalyzerWindow)" where two windows share an object name.
inline std::string WindowName(const QWidget& window) {
    std::string name = window.objectName().toStdString();
    if (name == "ComShow") name += std::string(" (") + window.metaObject()->className() + ")";
    return name;
}

}  // namespace tessaron::gui_test
