#include "gui/widgets/picker_dialogs.h"

#include <QWidget>

namespace tessaron {

PickerDialogs& PickerDialogs::Of(Application& app, QWidget& window) {
    if (auto* own = window.findChild<PickerDialogs*>(QString(), Qt::FindDirectChildrenOnly)) return *own;
    return *new PickerDialogs(app, &window);
}

PickerDialogs::PickerDialogs(Application& app, QWidget* window)
    : QObject(window), app_(app), window_(window) {}

AsciiChart& PickerDialogs::Chart() {
    if (!chart_) chart_ = new AsciiChart(app_, window_);
    return *chart_;
}

KeyPicker& PickerDialogs::Keys() {
    if (!keys_) keys_ = new KeyPicker(app_, window_);
    return *keys_;
}

void PickerDialogs::Unload() {
    delete chart_.data();
    delete keys_.data();
}

}  // namespace tessaron
