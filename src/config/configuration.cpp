#include "config/configuration.h"

#include <cstdlib>

#include "config/members.h"

namespace tessaron {

namespace {
std::string& DefaultLogFileNameStorage() {
    static std::string name = "Tessaron.Log";
    return name;
}
}  // namespace

const std::string& DefaultLogFileName() { return DefaultLogFileNameStorage(); }
void SetDefaultLogFileName(std::string path) { DefaultLogFileNameStorage() = std::move(path); }

void InitDefaultLogFileNameFromHome() {
    const char* home = std::getenv("HOME");
    if (!home || !*home) return;
    std::string folder = home;
    if (folder.back() != '/') folder += '/';
    SetDefaultLogFileName(folder + "Tessaron.Log");
}

void Configuration::ResetToDefaults() { ResetToDefaults(nullptr); }

void Configuration::ResetToDefaults(const std::function<void()>& afterTranslationTables) {
    for (const MemberRow& row : MemberTable())
        if (row.EarlyReset) ResetMember(*this, row);
    if (afterTranslationTables) afterTranslationTables();
    for (const MemberRow& row : MemberTable())
        if (!row.EarlyReset) ResetMember(*this, row);
    ConfigFileName.clear();
    ConfigLoaded = false;
    ConfigChanged = false;
}

}  // namespace tessaron
