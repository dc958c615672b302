#include "gui/windows/recent_files.h"

#include <algorithm>
#include <cctype>

namespace tessaron {
namespace {

const char* const Application = "Tessaron";
const char* const Section = "MRUFiles";

bool SameIgnoringCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::toupper(static_cast<unsigned char>(x)) ==
                      std::toupper(static_cast<unsigned char>(y));
           });
}

}  // namespace

void RecentFiles::Load(SettingsStore& store) {
    entries_.clear();
    for (int i = 0; i < MaxEntries; ++i) {
        std::string value = store.GetSetting(Application, Section, std::to_string(i), "");
        if (value.empty()) break;
        entries_.push_back(std::move(value));
    }
}

void RecentFiles::Save(SettingsStore& store) const {
    for (size_t i = 0; i < entries_.size(); ++i)
        store.SaveSetting(Application, Section, std::to_string(i), entries_[i]);
}

void RecentFiles::Update(const std::string& path) {
    auto found = std::find_if(entries_.begin(), entries_.end(),
                              [&](const std::string& entry) { return SameIgnoringCase(entry, path); });
    if (found != entries_.end()) {
        entries_.erase(found);
    } else if (static_cast<int>(entries_.size()) == MaxEntries) {
        entries_.pop_back();
    }
    entries_.insert(entries_.begin(), path);
}

}  // namespace tessaron
