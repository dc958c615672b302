// System-wide hot keys on KDE Plasma through its global shortcut service (KGlobalAccel on
// the session bus): each registration is an action of our component "tessaron"
// ("hot-key-PID-ID") with the combination as its shortcut. A combination KGlobalAccel gives
// to another action already is refused (it answers with no key); presses arrive as the
// component's globalShortcutPressed signal. Unregistering removes the action, and opening
// removes the actions of runs that ended without doing so.
#pragma once

#include <QObject>
#include <QString>
#include <map>
#include <memory>
#include <string>

#include "runtime/hot_key_registrar.h"

namespace tessaron {

// The Qt key code (key | modifiers) KGlobalAccel stores for a combination; 0 when the
// virtual key has none.
int QtKeyCombination(uint32_t modifiers, int virtualKey);

class KGlobalAccelHotKeys : public QObject, public HotKeyRegistrar {
    Q_OBJECT
public:
    // nullptr with `error` set when the service is not on the session bus.
    static std::unique_ptr<KGlobalAccelHotKeys> Open(std::string& error);
    ~KGlobalAccelHotKeys() override;

    bool Register(int id, uint32_t modifiers, int virtualKey) override;
    void Unregister(int id) override;
    void SetCallback(Callback callback) override;

private slots:
    void OnPressed(const QString& component, const QString& action, qlonglong timestamp);

private:
    KGlobalAccelHotKeys() = default;
    void ForgetEndedRuns();
    std::map<int, int> keys_;  // id -> Qt key combination
    Callback callback_;
};

}  // namespace tessaron
