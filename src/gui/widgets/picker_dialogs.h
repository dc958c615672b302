// The one ASCII chart and the one keystroke picker of the setup user interface, shared by
// every dialog that inserts characters or keys. Each is created on first use and then only
// hidden; Unload() deletes both (Normal Mode activation unloads every setup dialog).
#pragma once

#include <QPointer>
#include <QVariant>

#include "gui/widgets/ascii_chart.h"
#include "gui/widgets/key_picker.h"

namespace tessaron {

class Application;

class PickerDialogs {
public:
    // The dialogs are created as windows of `parent` (may be null).
    PickerDialogs(Application& app, QWidget* parent) : app_(app), parent_(parent) {}
    PickerDialogs(const PickerDialogs&) = delete;
    PickerDialogs& operator=(const PickerDialogs&) = delete;
    ~PickerDialogs() { Unload(); }

    AsciiChart& Chart() {
        if (!chart_) chart_ = new AsciiChart(app_, parent_);
        return *chart_;
    }
    KeyPicker& Keys() {
        if (!keys_) keys_ = new KeyPicker(app_, parent_);
        return *keys_;
    }
    bool ChartLoaded() const { return !chart_.isNull(); }
    bool KeysLoaded() const { return !keys_.isNull(); }

    // Offers these pickers to the dialogs opened under `owner` (the setup window), which find
    // them with Of(dialog).
    void Serve(QObject& owner) {
        owner.setProperty(PropertyName, QVariant::fromValue(static_cast<void*>(this)));
    }
    // The pickers served by `object` or by its nearest parent that serves some; null if none.
    static PickerDialogs* Of(const QObject* object) {
        for (; object; object = object->parent())
            if (const QVariant served = object->property(PropertyName); served.isValid())
                return static_cast<PickerDialogs*>(served.value<void*>());
        return nullptr;
    }

    void Unload() {
        delete chart_.data();
        delete keys_.data();
    }

private:
    static constexpr const char* PropertyName = "tessaronPickerDialogs";

    Application& app_;
    QWidget* parent_;
    QPointer<AsciiChart> chart_;
    QPointer<KeyPicker> keys_;
};

}  // namespace tessaron
