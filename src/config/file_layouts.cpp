#include "config/file_layouts.h"

#include <vector>

namespace tessaron {

namespace {

constexpr int Strings = Configuration::MaxStrings;

// Writes a format down slot by slot. A name that is no member of the table gives a slot
// without a member, which the layout test reports.
class Layout {
public:
    Layout& Put(const char* name, Stored how = Stored::Line) { return Entry(name, -1, how); }
    Layout& Entry(const char* name, int index, Stored how = Stored::Line) {
        slots_.push_back({FindMember(name), index, how, optional_});
        return *this;
    }
    Layout& Entries(const char* name, int first, int last, Stored how = Stored::Line) {
        for (int i = first; i <= last; ++i) Entry(name, i, how);
        return *this;
    }
    Layout& Lines(std::initializer_list<const char*> names) {
        for (const char* name : names) Put(name);
        return *this;
    }
    Layout& Skip() { return Bare(Stored::Skipped); }
    Layout& Discard() { return Bare(Stored::Discarded); }
    // What follows may be missing from older files.
    Layout& OptionalFromHere() {
        optional_ = true;
        return *this;
    }
    std::vector<FileSlot> Take() { return std::move(slots_); }

private:
    Layout& Bare(Stored how) {
        slots_.push_back({nullptr, -1, how, optional_});
        return *this;
    }
    std::vector<FileSlot> slots_;
    bool optional_ = false;
};

// Lines 2 to 1048 of the current format and of version 2.00; they differ in the delimiter.
void PortRecordAndTables(Layout& l, Stored delimiter) {
    l.Lines({"ComPort", "BaudRate", "Parity", "DataBits", "StopBits", "FlowControl", "InBufferSize",
             "OutBufferSize", "BeepOnInput", "TransferMode", "ClockTicks", "StartOfRecordEvent",
             "EndOfRecordEvent", "RecordStructure", "RecordLength", "NumFields"});
    l.Put("Delimiter", delimiter);
    l.Lines({"KeyAppTitle", "KeyAppCommand", "KeyAppSpecified", "DdeCmdApp", "DdeCmdTopic", "DdeCommand"});
    l.Entries("KeyTransTable", 0, 255);
    l.Entries("PreInputTable", 0, 255, Stored::PreInput);
    l.Put("DdeTransTable", Stored::CodeLines).Put("LogTransTable", Stored::CodeLines);
}

// LogFileName to RuntimeButtons, in the current format and version 2.00 alike.
void LinksAndPreferences(Layout& l) {
    l.Lines({"LogFileName", "MinimizeOnActivation", "CmdLinkApp", "CmdLinkTopic", "CmdLinkItem",
             "CmdLinkAuto", "BufLinkApp", "BufLinkTopic", "BufLinkItem", "BufLinkAuto", "BufLinkStripCrLf",
             "DateTimeFormat", "ShowDateTime", "RuntimeButtons"});
}

// The last two lines, which older files do not have.
void TopicAndDelay(Layout& l) { l.OptionalFromHere().Put("DdeTopic").Put("InterCharDelay", Stored::Digits); }

std::vector<FileSlot> Current() {
    Layout l;
    PortRecordAndTables(l, Stored::CharCode);
    for (int n = 1; n <= Strings; ++n)
        l.Entry("StringCaption", n)
            .Entry("FieldFilter", n)
            .Entry("FieldLength", n)
            .Entry("FieldFilter", n + Strings)
            .Entry("FieldLength", n + Strings)
            .Entry("FieldFormat", n)
            .Entry("FieldFormat", n + Strings);
    LinksAndPreferences(l);
    l.Lines({"TimerInterval", "TimerOptions", "ActivateSuspended", "AlwaysOnTop"});
    for (int n = 0; n < Configuration::MaxHotKeys; ++n) l.Entry("HotKeyAction", n).Entry("HotKeyCode", n);
    l.Entries("FieldExpression", 1, Configuration::MaxFields);

    // The lengths of the strings that may hold any character come in one order, the
    // characters themselves (the raw block, right after line 1461) in another.
    for (const char* name :
         {"AckString", "TimerString", "RecordPreamble", "StartOfRecordChars", "EndOfRecordChars"})
        l.Put(name, Stored::Length);
    for (int n = 1; n <= Strings; ++n)
        l.Entry("StringText", n, Stored::Length)
            .Entry("FieldPostamble", n, Stored::Length)
            .Entry("FieldPostamble", n + Strings, Stored::Length);
    l.Entries("HotKeyString", 0, Configuration::MaxHotKeys - 1, Stored::Length);
    for (const char* name :
         {"StartOfRecordChars", "EndOfRecordChars", "AckString", "TimerString", "RecordPreamble"})
        l.Put(name, Stored::Raw);
    l.Entries("StringText", 1, Strings, Stored::Raw);
    l.Entries("FieldPostamble", 1, Configuration::MaxFields, Stored::Raw);
    l.Entries("HotKeyString", 0, Configuration::MaxHotKeys - 1, Stored::Raw);
    TopicAndDelay(l);
    return l.Take();
}

std::vector<FileSlot> Version200() {
    Layout l;
    PortRecordAndTables(l, Stored::FirstChar);
    l.Put("AckString", Stored::Counted).Put("TimerString", Stored::Counted);
    l.Lines({"TimerInterval", "TimerOptions"});
    l.Put("RecordPreamble", Stored::Counted);
    for (int n = 1; n <= Strings; ++n)
        l.Entry("StringCaption", n - 1)  // this format numbered its buttons from 0
            .Entry("StringText", n, Stored::Counted)
            .Entry("FieldFilter", n)
            .Entry("FieldLength", n)
            .Entry("FieldPostamble", n, Stored::Counted)
            .Entry("FieldFilter", n + Strings)
            .Entry("FieldLength", n + Strings)
            .Entry("FieldPostamble", n + Strings, Stored::Counted)
            .Entry("FieldFormat", n)
            .Entry("FieldFormat", n + Strings);
    LinksAndPreferences(l);
    l.Put("StartOfRecordChars", Stored::Counted).Put("EndOfRecordChars", Stored::Counted);
    TopicAndDelay(l);
    return l.Take();
}

std::vector<FileSlot> Version11() {
    Layout l;
    l.Lines({"ComPort", "BaudRate", "Parity", "DataBits", "StopBits", "FlowControl", "InBufferSize",
             "BeepOnInput", "TransferMode", "ClockTicks", "EndOfRecordEvent", "RecordStructure",
             "RecordLength", "NumFields"});
    l.Put("Delimiter", Stored::WholeLine);
    l.Lines({"KeyAppTitle", "KeyAppCommand", "KeyAppSpecified", "DdeCmdApp", "DdeCmdTopic", "DdeCommand"});
    l.Skip();
    l.Entries("KeyTransTable", 0, 255);
    l.Put("AckString", Stored::Counted).Put("RecordPreamble");
    for (int n = 1; n <= Strings; ++n)
        l.Entry("StringCaption", n)
            .Entry("StringText", n, Stored::Counted)
            .Entry("FieldFilter", n)
            .Entry("FieldLength", n)
            .Entry("FieldPostamble", n)
            .Entry("FieldFilter", n + Strings)
            .Entry("FieldLength", n + Strings)
            .Entry("FieldPostamble", n + Strings);
    l.Put("TimerString", Stored::Counted);
    l.Lines({"TimerInterval", "TimerOptions", "RuntimeButtons"});
    l.Discard();
    return l.Take();
}

}  // namespace

std::span<const FileSlot> LayoutOf(ConfigFormat format) {
    static const std::vector<FileSlot> current = Current(), version200 = Version200(),
                                       version11 = Version11();
    switch (format) {
        case ConfigFormat::Version200:
            return version200;
        case ConfigFormat::Version11:
            return version11;
        case ConfigFormat::Current:
            break;
    }
    return current;
}

}  // namespace tessaron
