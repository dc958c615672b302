// The table of saved configuration members: each one's name, type, array bounds and default.
// It drives the reset to defaults, the --print-config listing and --set; the file layouts
// (config/file_layouts.h) place its members in the three file formats.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "config/configuration.h"

namespace tessaron {

enum class MemberType { Int16, Int32, Flag, Text };

// One value of a member: the member itself, or one entry of an array member.
using MemberRef = std::variant<int16_t*, int32_t*, bool*, std::string*>;
using ConstMemberRef = std::variant<const int16_t*, const int32_t*, const bool*, const std::string*>;

struct MemberDefault {
    int64_t Number = 0;                            // numbers and flags (nonzero is true)
    const char* Text = "";                         // texts
    std::string (*Computed)(int index) = nullptr;  // texts whose default depends on the entry
};

struct MemberRow {
    const char* Name = "";
    MemberType Type = MemberType::Int16;
    bool IsArray = false;
    int First = 0;  // arrays: the first listed entry; the last is Last
    int Last = -1;
    int ResetFirst = 0;  // arrays: the entries the reset gives their default
    int ResetLast = -1;
    // Numbers a file or --set may hold, when narrower than the type (NumFields bounds every
    // loop over the field arrays).
    std::optional<std::pair<int64_t, int64_t>> Range;
    MemberDefault Default;
    // Reset before the other members (the translation tables: the setup window refreshes its
    // table editor between them and the rest).
    bool EarlyReset = false;
    MemberRef (*At)(Configuration&, int index) = nullptr;  // index ignored for non-arrays
    ConstMemberRef (*ConstAt)(const Configuration&, int index) = nullptr;

    // "FieldLength 5" for reports, "FieldLength[5]" for listing lines (index < 0: the name).
    std::string Described(int index) const;
    std::string Listed(int index) const;

    // For writing the table: listed and reset from entry `first`; reset from `first`; held
    // within [low, high]; reset before the others.
    MemberRow From(int first) const;
    MemberRow ResetFrom(int first) const;
    MemberRow Within(int64_t low, int64_t high) const;
    MemberRow ResetEarly() const;
};

// Every saved member, in the order the --print-config listing shows them.
std::span<const MemberRow> MemberTable();
// The row of that name, or null.
const MemberRow* FindMember(std::string_view name);

// Gives the member, or each entry of it in the reset bounds, its default.
void ResetMember(Configuration& config, const MemberRow& row);
// The default of one value (entry index of an array member).
void SetDefault(const MemberRow& row, MemberRef value, int index);

// The two lines the listing ends with: the state of the loaded file, not saved members.
inline constexpr const char* FileStateMembers[] = {"ConfigLoaded", "ConfigChanged"};

}  // namespace tessaron
