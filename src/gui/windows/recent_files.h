// The recent-file list of the setup window: up to four paths, most recent first, kept in the
// settings store under application "Tessaron", section "MRUFiles", keys "0".."3".
#pragma once

#include <string>
#include <vector>

#include "ports/settings_store.h"

namespace tessaron {

class RecentFiles {
public:
    static constexpr int MaxEntries = 4;

    // Keys "0", "1", ... up to the first missing or empty value.
    void Load(SettingsStore& store);
    // Key "0" for the first entry, "1" for the second, and so on.
    void Save(SettingsStore& store) const;

    // Moves path to the top, adding it when absent (compared without regard to case); the
    // oldest entry drops out of a full list.
    void Update(const std::string& path);

    const std::vector<std::string>& Entries() const { return entries_; }

private:
    std::vector<std::string> entries_;
};

}  // namespace tessaron
