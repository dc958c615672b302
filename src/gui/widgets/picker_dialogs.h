// The one ASCII chart and the one keystroke picker of the setup user interface, shared by
// every dialog that inserts characters or keys. They belong to the setup window; each is
// created on first use and then only hidden, and Unload() deletes both (a Normal Mode
// activation unloads every setup dialog).
//
//     PickerDialogs& pickers = PickerDialogs::Of(app, setupWindow);
//     const std::string picked = pickers.Chart().Pick();
#pragma once

#include <QObject>
#include <QPointer>

#include "gui/widgets/ascii_chart.h"
#include "gui/widgets/key_picker.h"

namespace tessaron {

class Application;

class PickerDialogs : public QObject {
    Q_OBJECT
public:
    // The pickers that belong to `window`, created as its child the first time they are asked for.
    static PickerDialogs& Of(Application& app, QWidget& window);

    // Pickers of their own, with dialogs that are windows of `window` (may be null).
    PickerDialogs(Application& app, QWidget* window);
    ~PickerDialogs() override { Unload(); }

    AsciiChart& Chart();
    KeyPicker& Keys();
    bool ChartLoaded() const { return !chart_.isNull(); }

    void Unload();

private:
    Application& app_;
    QWidget* window_;
    QPointer<AsciiChart> chart_;
    QPointer<KeyPicker> keys_;
};

}  // namespace tessaron
