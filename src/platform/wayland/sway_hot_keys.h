// System-wide hot keys on sway: each registration is a binding added over sway's IPC
// ("bindsym --no-repeat Ctrl+Alt+j nop tessaron-hot-key PID.ID"), which sway runs as a no-op
// and reports as a binding event on our subscription; unregistering removes the binding, and
// so does the registrar's end. A combination the sway configuration binds already is refused
// (adding ours would replace the user's binding); two of ours with one combination too.
// The combinations held are noted in the runtime folder (XDG_RUNTIME_DIR), so that opening
// removes the bindings of a run that ended without doing so (killed, crashed).
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>

#include "runtime/hot_key_registrar.h"

namespace tessaron {

class SwayIpc;

class SwayHotKeyRegistrar : public HotKeyRegistrar {
public:
    // nullptr with `error` set when this is no sway session (SWAYSOCK) or sway does not
    // answer. Needs a running QCoreApplication.
    static std::unique_ptr<SwayHotKeyRegistrar> Open(std::string& error);
    // Removes every binding still held.
    ~SwayHotKeyRegistrar() override;
    SwayHotKeyRegistrar(const SwayHotKeyRegistrar&) = delete;
    SwayHotKeyRegistrar& operator=(const SwayHotKeyRegistrar&) = delete;

    bool Register(int id, uint32_t modifiers, int virtualKey) override;
    void Unregister(int id) override;
    void SetCallback(Callback callback) override;

    // The sway combination of a registered id; "" when it is not registered.
    std::string Combination(int id) const;

private:
    SwayHotKeyRegistrar(std::unique_ptr<SwayIpc> commands, std::unique_ptr<SwayIpc> events);
    void OnEvent(const std::string& payload);
    bool Run(const std::string& command);
    std::string Tag(int id) const;
    void NoteBindings() const;
    void ForgetEndedRuns();

    std::unique_ptr<SwayIpc> commands_;
    std::unique_ptr<SwayIpc> events_;
    std::set<std::string> configured_;
    std::map<int, std::string> bound_;  // id -> combination
    Callback callback_;
};

}  // namespace tessaron
