#include "config/config_writer.h"

#include <string_view>

#include "config/config_file.h"

namespace tessaron {

namespace {

constexpr int Fields = Configuration::MaxFields;
constexpr int Strings = Configuration::MaxStrings;
constexpr int HotKeys = Configuration::MaxHotKeys;

std::string Member(std::string_view name, int index = -1) {
    std::string text(name);
    if (index >= 0) text += " " + std::to_string(index);
    return text;
}

class Writer {
public:
    void Number(long long value) { out_ += NumberLine(value); }
    void Flag(bool value) { Number(value ? -1 : 0); }
    void Text(std::string_view text) {
        out_ += text;
        out_ += "\r\n";
    }
    void Code(unsigned char code) { Text(" " + std::to_string(code)); }
    void Raw(std::string_view bytes) { out_ += bytes; }
    std::string Take() { return std::move(out_); }

private:
    std::string out_;
};

// Every member stored on a line of its own, with its name, for the line-break check.
template <typename Visit>
void ForEachLineMember(const Configuration& c, Visit visit) {
    visit(c.KeyAppTitle, Member("KeyAppTitle"));
    visit(c.KeyAppCommand, Member("KeyAppCommand"));
    visit(c.DdeCmdApp, Member("DdeCmdApp"));
    visit(c.DdeCmdTopic, Member("DdeCmdTopic"));
    visit(c.DdeCommand, Member("DdeCommand"));
    for (int k = 0; k < 256; ++k) visit(c.KeyTransTable[k], Member("KeyTransTable", k));
    for (int n = 1; n <= Strings; ++n) visit(c.StringCaption[n], Member("StringCaption", n));
    for (int k = 1; k <= Fields; ++k) {
        visit(c.FieldFilter[k], Member("FieldFilter", k));
        visit(c.FieldFormat[k], Member("FieldFormat", k));
        visit(c.FieldExpression[k], Member("FieldExpression", k));
    }
    visit(c.LogFileName, Member("LogFileName"));
    visit(c.CmdLinkApp, Member("CmdLinkApp"));
    visit(c.CmdLinkTopic, Member("CmdLinkTopic"));
    visit(c.CmdLinkItem, Member("CmdLinkItem"));
    visit(c.BufLinkApp, Member("BufLinkApp"));
    visit(c.BufLinkTopic, Member("BufLinkTopic"));
    visit(c.BufLinkItem, Member("BufLinkItem"));
    visit(c.DateTimeFormat, Member("DateTimeFormat"));
    visit(c.DdeTopic, Member("DdeTopic"));
}

template <typename Visit>
void ForEachCountedMember(const Configuration& c, Visit visit) {
    visit(c.StartOfRecordChars, Member("StartOfRecordChars"));
    visit(c.EndOfRecordChars, Member("EndOfRecordChars"));
    visit(c.AckString, Member("AckString"));
    visit(c.TimerString, Member("TimerString"));
    visit(c.RecordPreamble, Member("RecordPreamble"));
    for (int n = 1; n <= Strings; ++n) visit(c.StringText[n], Member("StringText", n));
    for (int k = 1; k <= Fields; ++k) visit(c.FieldPostamble[k], Member("FieldPostamble", k));
    for (int n = 0; n < HotKeys; ++n) visit(c.HotKeyString[n], Member("HotKeyString", n));
}

bool IsPreInputWord(std::string_view entry) { return entry == "Ignore" || entry == "Void Record"; }

}  // namespace

std::string NumberLine(long long value) {
    // The magnitude is formatted unsigned so that the most negative value is written right.
    const unsigned long long magnitude =
        value < 0 ? 0ULL - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
    return (value < 0 ? "-" : " ") + std::to_string(magnitude) + " \r\n";
}

std::string FindUnstorableMember(const Configuration& c) {
    std::string problem;
    ForEachCountedMember(c, [&](const std::string& s, const std::string& name) {
        if (problem.empty() && s.size() > MaxCountedLength)
            problem = name + " holds " + std::to_string(s.size()) + " characters; at most " +
                      std::to_string(MaxCountedLength) + " can be saved.";
    });
    ForEachLineMember(c, [&](const std::string& s, const std::string& name) {
        if (problem.empty() && s.find_first_of("\r\n") != std::string::npos)
            problem = name + " holds a line break, which this value cannot keep in a file.";
    });
    if (!problem.empty()) return problem;
    // Only the delimiter's first character is stored (an old format may have kept a longer one).
    if (c.Delimiter.empty()) return "Delimiter is empty; it must be one character.";
    for (int k = 0; k < 256; ++k)
        if (c.PreInputTable[k].size() != 1 && !IsPreInputWord(c.PreInputTable[k]))
            return Member("PreInputTable", k) + " must be one character, \"Ignore\" or \"Void Record\".";
    if (c.DdeTransTable.size() != 256) return "DdeTransTable must hold 256 characters.";
    if (c.LogTransTable.size() != 256) return "LogTransTable must hold 256 characters.";
    return {};
}

std::string FormatConfigFile(const Configuration& c) {
    Writer w;
    w.Text(HeaderCurrent);
    w.Number(c.ComPort);
    w.Number(c.BaudRate);
    w.Number(c.Parity);
    w.Number(c.DataBits);
    w.Number(c.StopBits);
    w.Number(c.FlowControl);
    w.Number(c.InBufferSize);
    w.Number(c.OutBufferSize);
    w.Flag(c.BeepOnInput);
    w.Number(c.TransferMode);
    w.Number(c.ClockTicks);
    w.Number(c.StartOfRecordEvent);
    w.Number(c.EndOfRecordEvent);
    w.Number(c.RecordStructure);
    w.Number(c.RecordLength);
    w.Number(c.NumFields);
    w.Number(c.Delimiter.empty() ? 0 : static_cast<unsigned char>(c.Delimiter[0]));
    w.Text(c.KeyAppTitle);
    w.Text(c.KeyAppCommand);
    w.Flag(c.KeyAppSpecified);
    w.Text(c.DdeCmdApp);
    w.Text(c.DdeCmdTopic);
    w.Text(c.DdeCommand);
    for (int k = 0; k < 256; ++k) w.Text(c.KeyTransTable[k]);
    for (int k = 0; k < 256; ++k) {
        const std::string& entry = c.PreInputTable[k];
        if (IsPreInputWord(entry))
            w.Text(entry);
        else
            w.Code(entry.empty() ? 0 : static_cast<unsigned char>(entry[0]));
    }
    for (int k = 0; k < 256; ++k)
        w.Number(k < static_cast<int>(c.DdeTransTable.size()) ? static_cast<unsigned char>(c.DdeTransTable[k])
                                                              : 0);
    for (int k = 0; k < 256; ++k)
        w.Number(k < static_cast<int>(c.LogTransTable.size()) ? static_cast<unsigned char>(c.LogTransTable[k])
                                                              : 0);
    for (int n = 1; n <= Strings; ++n) {
        w.Text(c.StringCaption[n]);
        w.Text(c.FieldFilter[n]);
        w.Number(c.FieldLength[n]);
        w.Text(c.FieldFilter[n + Strings]);
        w.Number(c.FieldLength[n + Strings]);
        w.Text(c.FieldFormat[n]);
        w.Text(c.FieldFormat[n + Strings]);
    }
    w.Text(c.LogFileName);
    w.Flag(c.MinimizeOnActivation);
    w.Text(c.CmdLinkApp);
    w.Text(c.CmdLinkTopic);
    w.Text(c.CmdLinkItem);
    w.Flag(c.CmdLinkAuto);
    w.Text(c.BufLinkApp);
    w.Text(c.BufLinkTopic);
    w.Text(c.BufLinkItem);
    w.Flag(c.BufLinkAuto);
    w.Flag(c.BufLinkStripCrLf);
    w.Text(c.DateTimeFormat);
    w.Flag(c.ShowDateTime);
    w.Number(c.RuntimeButtons);
    w.Number(c.TimerInterval);
    w.Number(c.TimerOptions);
    w.Flag(c.ActivateSuspended);
    w.Flag(c.AlwaysOnTop);
    for (int n = 0; n < HotKeys; ++n) {
        w.Number(c.HotKeyAction[n]);
        w.Number(c.HotKeyCode[n]);
    }
    for (int k = 1; k <= Fields; ++k) w.Text(c.FieldExpression[k]);
    auto length = [](const std::string& s) { return static_cast<long long>(s.size()); };
    w.Number(length(c.AckString));
    w.Number(length(c.TimerString));
    w.Number(length(c.RecordPreamble));
    w.Number(length(c.StartOfRecordChars));
    w.Number(length(c.EndOfRecordChars));
    for (int n = 1; n <= Strings; ++n) {
        w.Number(length(c.StringText[n]));
        w.Number(length(c.FieldPostamble[n]));
        w.Number(length(c.FieldPostamble[n + Strings]));
    }
    for (int n = 0; n < HotKeys; ++n) w.Number(length(c.HotKeyString[n]));
    w.Raw(c.StartOfRecordChars);
    w.Raw(c.EndOfRecordChars);
    w.Raw(c.AckString);
    w.Raw(c.TimerString);
    w.Raw(c.RecordPreamble);
    for (int n = 1; n <= Strings; ++n) w.Raw(c.StringText[n]);
    for (int k = 1; k <= Fields; ++k) w.Raw(c.FieldPostamble[k]);
    for (int n = 0; n < HotKeys; ++n) w.Raw(c.HotKeyString[n]);
    w.Text(c.DdeTopic);
    w.Text(std::to_string(c.InterCharDelay));
    return w.Take();
}

}  // namespace tessaron
