#include "platform/wayland/sway_hot_keys.h"

#include <signal.h>
#include <unistd.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/wayland/sway_bindings.h"
#include "platform/wayland/sway_ipc.h"

namespace tessaron {

namespace {
constexpr uint32_t BindingEvent = SwayIpc::EventBit | 5;
const std::string TagPrefix = "nop tessaron-hot-key ";
const std::string NotePrefix = "tessaron-sway-hot-keys.";

// The note of a run's bindings; "" without a runtime folder.
std::string NotePath(long pid) {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (!runtime || !*runtime) return "";
    return std::string(runtime) + "/" + NotePrefix + std::to_string(pid);
}

// A combination as SwayCombination writes them: only such text goes into a command.
bool IsPlainCombination(const std::string& text) {
    if (text.empty()) return false;
    for (const char c : text)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '_') return false;
    return !NormalCombination(text).empty();
}
}  // namespace

std::unique_ptr<SwayHotKeyRegistrar> SwayHotKeyRegistrar::Open(std::string& error) {
    std::unique_ptr<SwayIpc> commands = SwayIpc::Connect(error);
    if (!commands) return nullptr;
    std::unique_ptr<SwayIpc> events = SwayIpc::Connect(error);
    if (!events) return nullptr;
    std::unique_ptr<SwayHotKeyRegistrar> registrar(
        new SwayHotKeyRegistrar(std::move(commands), std::move(events)));
    SwayHotKeyRegistrar* self = registrar.get();
    if (!registrar->events_->Listen("[\"binding\"]", [self](uint32_t type, const std::string& payload) {
            if (type == BindingEvent) self->OnEvent(payload);
        })) {
        error = "sway did not take the subscription to binding events";
        return nullptr;
    }
    if (const std::optional<std::string> reply = registrar->commands_->Ask(SwayIpc::GetConfig, "")) {
        const QJsonObject config = QJsonDocument::fromJson(QByteArray::fromStdString(*reply)).object();
        registrar->configured_ = ConfiguredCombinations(config.value("config").toString().toStdString());
    }
    registrar->ForgetEndedRuns();
    return registrar;
}

SwayHotKeyRegistrar::SwayHotKeyRegistrar(std::unique_ptr<SwayIpc> commands, std::unique_ptr<SwayIpc> events)
    : commands_(std::move(commands)), events_(std::move(events)) {}

SwayHotKeyRegistrar::~SwayHotKeyRegistrar() {
    while (!bound_.empty()) Unregister(bound_.begin()->first);
}

std::string SwayHotKeyRegistrar::Tag(int id) const {
    return TagPrefix + std::to_string(::getpid()) + "." + std::to_string(id);
}

bool SwayHotKeyRegistrar::Run(const std::string& command) {
    const std::optional<std::string> reply = commands_->Ask(SwayIpc::RunCommand, command);
    if (!reply) return false;
    const QJsonArray results = QJsonDocument::fromJson(QByteArray::fromStdString(*reply)).array();
    if (results.isEmpty()) return false;
    for (const auto& result : results)
        if (!result.toObject().value("success").toBool()) return false;
    return true;
}

bool SwayHotKeyRegistrar::Register(int id, uint32_t modifiers, int virtualKey) {
    const std::string combination = SwayCombination(modifiers, virtualKey);
    if (combination.empty() || bound_.count(id)) return false;
    const std::string normal = NormalCombination(combination);
    if (configured_.count(normal)) return false;
    for (const auto& [other, held] : bound_)
        if (NormalCombination(held) == normal) return false;
    if (!Run("bindsym --no-repeat " + combination + " " + Tag(id))) return false;
    bound_[id] = combination;
    NoteBindings();
    return true;
}

void SwayHotKeyRegistrar::Unregister(int id) {
    const auto found = bound_.find(id);
    if (found == bound_.end()) return;
    Run("unbindsym --no-repeat " + found->second);
    bound_.erase(found);
    NoteBindings();
}

void SwayHotKeyRegistrar::NoteBindings() const {
    const std::string path = NotePath(::getpid());
    if (path.empty()) return;
    if (bound_.empty()) {
        std::filesystem::remove(path);
        return;
    }
    std::ofstream note(path, std::ios::trunc);
    for (const auto& [id, combination] : bound_) note << combination << "\n";
}

void SwayHotKeyRegistrar::ForgetEndedRuns() {
    const std::string self = NotePath(::getpid());
    if (self.empty()) return;
    std::error_code error;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(self).parent_path(), error)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind(NotePrefix, 0) != 0) continue;
        char* end = nullptr;
        const long pid = std::strtol(name.c_str() + NotePrefix.size(), &end, 10);
        // Only runs that are gone: kill(pid, 0) finds no such process.
        if (pid <= 0 || *end != '\0' || ::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH) continue;
        std::ifstream note(entry.path());
        for (std::string combination; std::getline(note, combination);)
            if (IsPlainCombination(combination)) Run("unbindsym --no-repeat " + combination);
        std::filesystem::remove(entry.path(), error);
    }
}

void SwayHotKeyRegistrar::SetCallback(Callback callback) { callback_ = std::move(callback); }

std::string SwayHotKeyRegistrar::Combination(int id) const {
    const auto found = bound_.find(id);
    return found == bound_.end() ? std::string() : found->second;
}

void SwayHotKeyRegistrar::OnEvent(const std::string& payload) {
    const QJsonObject event = QJsonDocument::fromJson(QByteArray::fromStdString(payload)).object();
    const std::string command = event.value("binding").toObject().value("command").toString().toStdString();
    for (const auto& [id, combination] : bound_)
        if (command == Tag(id)) {
            if (callback_) callback_(id);
            return;
        }
}

}  // namespace tessaron
