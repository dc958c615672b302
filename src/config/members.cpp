#include "config/members.h"

#include <array>
#include <vector>

#include "config/modes.h"
#include "config/name_tables.h"

namespace tessaron {

namespace {

using C = Configuration;

template <typename T>
struct Shape {
    using Element = T;
    static constexpr bool IsArray = false;
    static constexpr int Size = 1;
};
template <typename T, size_t N>
struct Shape<std::array<T, N>> {
    using Element = T;
    static constexpr bool IsArray = true;
    static constexpr int Size = static_cast<int>(N);
};

template <auto Field>
using FieldShape = Shape<std::remove_cvref_t<decltype(std::declval<C&>().*Field)>>;

template <auto Field>
MemberRef RefTo(C& c, int index) {
    if constexpr (FieldShape<Field>::IsArray)
        return &(c.*Field)[static_cast<size_t>(index)];
    else
        return &(c.*Field);
}

template <auto Field>
ConstMemberRef ConstRefTo(const C& c, int index) {
    if constexpr (FieldShape<Field>::IsArray)
        return &(c.*Field)[static_cast<size_t>(index)];
    else
        return &(c.*Field);
}

template <auto Field>
MemberRow RowOf(const char* name, MemberType type, MemberDefault value) {
    using S = FieldShape<Field>;
    MemberRow row;
    row.Name = name;
    row.Type = type;
    row.IsArray = S::IsArray;
    row.Last = row.ResetLast = S::IsArray ? S::Size - 1 : -1;
    row.Default = value;
    row.At = RefTo<Field>;
    row.ConstAt = ConstRefTo<Field>;
    return row;
}

template <auto Field>
MemberRow Number(const char* name, int64_t value) {
    using E = typename FieldShape<Field>::Element;
    static_assert(std::is_same_v<E, int16_t> || std::is_same_v<E, int32_t>);
    return RowOf<Field>(name, std::is_same_v<E, int16_t> ? MemberType::Int16 : MemberType::Int32, {value});
}

template <auto Field>
MemberRow Flag(const char* name, bool value) {
    static_assert(std::is_same_v<typename FieldShape<Field>::Element, bool>);
    return RowOf<Field>(name, MemberType::Flag, {value ? 1 : 0});
}

template <auto Field>
MemberRow Text(const char* name, const char* value = "") {
    static_assert(std::is_same_v<typename FieldShape<Field>::Element, std::string>);
    return RowOf<Field>(name, MemberType::Text, {0, value});
}

template <auto Field>
MemberRow Text(const char* name, std::string (*value)(int index)) {
    static_assert(std::is_same_v<typename FieldShape<Field>::Element, std::string>);
    return RowOf<Field>(name, MemberType::Text, {0, "", value});
}

// Defaults that depend on the entry.
std::string SameCharacter(int code) { return std::string(1, static_cast<char>(code)); }
std::string DefaultKeystroke(int code) {
    static const std::array<std::string, 256> table = DefaultKeystrokeTable();
    return table[static_cast<size_t>(code)];
}
// Character c becomes character c, except that control codes become code 0.
std::string DefaultDdeTable(int) {
    std::string table(256, '\0');
    for (int c = 32; c < 256; ++c) table[static_cast<size_t>(c)] = static_cast<char>(c);
    return table;
}
std::string IdentityTable(int) {
    std::string table(256, '\0');
    for (int c = 0; c < 256; ++c) table[static_cast<size_t>(c)] = static_cast<char>(c);
    return table;
}
std::string NumberedCaption(int n) { return "String" + std::to_string(n); }
std::string PlatformLogFile(int) { return DefaultLogFileName(); }

std::vector<MemberRow> BuildTable() {
    return {
        // Serial port settings.
        Number<&C::ComPort>("ComPort", 0),
        Number<&C::BaudRate>("BaudRate", 6),
        Number<&C::Parity>("Parity", 2),
        Number<&C::DataBits>("DataBits", 2),
        Number<&C::StopBits>("StopBits", 0),
        Number<&C::FlowControl>("FlowControl", Stored(FlowControl::None)),
        Number<&C::InBufferSize>("InBufferSize", 1024),
        Number<&C::OutBufferSize>("OutBufferSize", 512),
        // Record structure and events.
        Number<&C::StartOfRecordEvent>("StartOfRecordEvent", Stored(StartOfRecordEvent::AnyChar)),
        Text<&C::StartOfRecordChars>("StartOfRecordChars"),
        Number<&C::EndOfRecordEvent>("EndOfRecordEvent", Stored(EndOfRecordEvent::CarriageReturn)),
        Text<&C::EndOfRecordChars>("EndOfRecordChars"),
        Number<&C::ClockTicks>("ClockTicks", 3),
        Number<&C::RecordStructure>("RecordStructure", Stored(RecordStructure::SingleField)),
        Number<&C::RecordLength>("RecordLength", 0),
        Number<&C::NumFields>("NumFields", 1).Within(1, C::MaxFields),
        Text<&C::Delimiter>("Delimiter", ","),
        Text<&C::RecordPreamble>("RecordPreamble"),
        // Field definitions 1..40.
        Text<&C::FieldFilter>("FieldFilter", "C").From(1).ResetFrom(0),
        Number<&C::FieldLength>("FieldLength", 0).From(1),
        Text<&C::FieldFormat>("FieldFormat").From(1),
        Text<&C::FieldExpression>("FieldExpression").From(1),
        Text<&C::FieldPostamble>("FieldPostamble").From(1),
        // Character translation tables.
        Text<&C::PreInputTable>("PreInputTable", SameCharacter).ResetEarly(),
        Text<&C::KeyTransTable>("KeyTransTable", DefaultKeystroke).ResetEarly(),
        Text<&C::DdeTransTable>("DdeTransTable", DefaultDdeTable).ResetEarly(),
        Text<&C::LogTransTable>("LogTransTable", IdentityTable).ResetEarly(),
        // Serial output strings 0..20 (entry 0 belongs to no button).
        Text<&C::StringCaption>("StringCaption", NumberedCaption).ResetFrom(1),
        Text<&C::StringText>("StringText").ResetFrom(1),
        Text<&C::TimerString>("TimerString"),
        Number<&C::TimerInterval>("TimerInterval", 0),
        Number<&C::TimerOptions>("TimerOptions", 0),
        Text<&C::AckString>("AckString"),
        // Hot keys 0..49.
        Number<&C::HotKeyCode>("HotKeyCode", 0),
        Number<&C::HotKeyAction>("HotKeyAction", 0),
        Text<&C::HotKeyString>("HotKeyString"),
        // Transfer mode and targets.
        Number<&C::TransferMode>("TransferMode", Stored(TransferMode::SendKeystrokes)),
        Text<&C::KeyAppTitle>("KeyAppTitle"),
        Text<&C::KeyAppCommand>("KeyAppCommand"),
        Flag<&C::KeyAppSpecified>("KeyAppSpecified", true),
        Number<&C::InterCharDelay>("InterCharDelay", 1),
        Text<&C::DdeCmdApp>("DdeCmdApp", "Excel"),
        Text<&C::DdeCmdTopic>("DdeCmdTopic", "System"),
        Text<&C::DdeCommand>("DdeCommand"),
        Text<&C::LogFileName>("LogFileName", PlatformLogFile),
        // Links to other applications.
        Text<&C::CmdLinkApp>("CmdLinkApp"),
        Text<&C::CmdLinkTopic>("CmdLinkTopic"),
        Text<&C::CmdLinkItem>("CmdLinkItem"),
        Flag<&C::CmdLinkAuto>("CmdLinkAuto", false),
        Text<&C::BufLinkApp>("BufLinkApp"),
        Text<&C::BufLinkTopic>("BufLinkTopic"),
        Text<&C::BufLinkItem>("BufLinkItem"),
        Flag<&C::BufLinkAuto>("BufLinkAuto", false),
        Flag<&C::BufLinkStripCrLf>("BufLinkStripCrLf", true),
        // Preferences and activation options.
        Flag<&C::BeepOnInput>("BeepOnInput", false),
        Flag<&C::MinimizeOnActivation>("MinimizeOnActivation", false),
        Flag<&C::ActivateSuspended>("ActivateSuspended", false),
        Flag<&C::AlwaysOnTop>("AlwaysOnTop", false),
        Number<&C::RuntimeButtons>("RuntimeButtons", 0),
        Flag<&C::ShowDateTime>("ShowDateTime", false),
        Text<&C::DateTimeFormat>("DateTimeFormat"),
        Text<&C::DdeTopic>("DdeTopic"),
    };
}

}  // namespace

std::string MemberRow::Described(int index) const {
    return index < 0 ? std::string(Name) : std::string(Name) + " " + std::to_string(index);
}

std::string MemberRow::Listed(int index) const {
    return index < 0 ? std::string(Name) : std::string(Name) + "[" + std::to_string(index) + "]";
}

MemberRow MemberRow::From(int first) const {
    MemberRow row = *this;
    row.First = row.ResetFirst = first;
    return row;
}

MemberRow MemberRow::ResetFrom(int first) const {
    MemberRow row = *this;
    row.ResetFirst = first;
    return row;
}

MemberRow MemberRow::Within(int64_t low, int64_t high) const {
    MemberRow row = *this;
    row.Range = std::make_pair(low, high);
    return row;
}

MemberRow MemberRow::ResetEarly() const {
    MemberRow row = *this;
    row.EarlyReset = true;
    return row;
}

std::span<const MemberRow> MemberTable() {
    static const std::vector<MemberRow> table = BuildTable();
    return table;
}

const MemberRow* FindMember(std::string_view name) {
    for (const MemberRow& row : MemberTable())
        if (name == row.Name) return &row;
    return nullptr;
}

void SetDefault(const MemberRow& row, MemberRef value, int index) {
    const MemberDefault& d = row.Default;
    if (auto* v = std::get_if<int16_t*>(&value)) **v = static_cast<int16_t>(d.Number);
    if (auto* v = std::get_if<int32_t*>(&value)) **v = static_cast<int32_t>(d.Number);
    if (auto* v = std::get_if<bool*>(&value)) **v = d.Number != 0;
    if (auto* v = std::get_if<std::string*>(&value))
        **v = d.Computed ? d.Computed(index) : std::string(d.Text);
}

void ResetMember(Configuration& config, const MemberRow& row) {
    if (!row.IsArray) {
        SetDefault(row, row.At(config, -1), -1);
        return;
    }
    for (int i = row.ResetFirst; i <= row.ResetLast; ++i) SetDefault(row, row.At(config, i), i);
}

}  // namespace tessaron
