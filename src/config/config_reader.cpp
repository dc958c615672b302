#include "config/config_reader.h"

#include <array>
#include <cstdint>

#include "config/modes.h"
#include "config/value_reader.h"

namespace tessaron {

namespace {

constexpr int Fields = Configuration::MaxFields;
constexpr int Strings = Configuration::MaxStrings;
constexpr int HotKeys = Configuration::MaxHotKeys;

// NumFields bounds every loop over the field arrays, so a file may not carry any other value.
void ReadNumFields(ValueReader& r, Configuration& c) {
    int64_t n = c.NumFields;
    r.Ranged(n, 1, Fields, "NumFields");
    c.NumFields = static_cast<int16_t>(n);
}

// A 256-character translation table stored as one code line per character. The member
// changes only when all 256 codes were read.
void ReadCodeTable(ValueReader& r, std::string& table, std::string_view name) {
    std::string built(256, '\0');
    for (int c = 0; c < 256; ++c) {
        std::string ch;
        r.CharCode(ch, name, c);
        if (!r.Ok()) return;
        built[c] = ch[0];
    }
    table = std::move(built);
}

// Lines 2 to 17 and 19 to 1048, shared by the current format and version 2.00; line 18 is
// read by the caller-supplied step.
template <typename DelimiterStep>
void ReadCommonHead(ValueReader& r, Configuration& c, DelimiterStep readDelimiter) {
    r.Int16(c.ComPort, "ComPort");
    r.Int16(c.BaudRate, "BaudRate");
    r.Int16(c.Parity, "Parity");
    r.Int16(c.DataBits, "DataBits");
    r.Int16(c.StopBits, "StopBits");
    r.Int16(c.FlowControl, "FlowControl");
    r.Int32(c.InBufferSize, "InBufferSize");
    r.Int32(c.OutBufferSize, "OutBufferSize");
    r.Flag(c.BeepOnInput, "BeepOnInput");
    r.Int16(c.TransferMode, "TransferMode");
    r.Int16(c.ClockTicks, "ClockTicks");
    r.Int16(c.StartOfRecordEvent, "StartOfRecordEvent");
    r.Int16(c.EndOfRecordEvent, "EndOfRecordEvent");
    r.Int16(c.RecordStructure, "RecordStructure");
    r.Int16(c.RecordLength, "RecordLength");
    ReadNumFields(r, c);
    readDelimiter();
    r.Text(c.KeyAppTitle, "KeyAppTitle");
    r.Text(c.KeyAppCommand, "KeyAppCommand");
    r.Flag(c.KeyAppSpecified, "KeyAppSpecified");
    r.Text(c.DdeCmdApp, "DdeCmdApp");
    r.Text(c.DdeCmdTopic, "DdeCmdTopic");
    r.Text(c.DdeCommand, "DdeCommand");
    for (int k = 0; k < 256; ++k) r.Text(c.KeyTransTable[k], "KeyTransTable", k);
    for (int k = 0; k < 256; ++k) r.PreInputEntry(c.PreInputTable[k], k);
    ReadCodeTable(r, c.DdeTransTable, "DdeTransTable");
    ReadCodeTable(r, c.LogTransTable, "LogTransTable");
}

// LogFileName to RuntimeButtons, in the current format and version 2.00 alike.
void ReadLinksAndPreferences(ValueReader& r, Configuration& c) {
    r.Text(c.LogFileName, "LogFileName");
    r.Flag(c.MinimizeOnActivation, "MinimizeOnActivation");
    r.Text(c.CmdLinkApp, "CmdLinkApp");
    r.Text(c.CmdLinkTopic, "CmdLinkTopic");
    r.Text(c.CmdLinkItem, "CmdLinkItem");
    r.Flag(c.CmdLinkAuto, "CmdLinkAuto");
    r.Text(c.BufLinkApp, "BufLinkApp");
    r.Text(c.BufLinkTopic, "BufLinkTopic");
    r.Text(c.BufLinkItem, "BufLinkItem");
    r.Flag(c.BufLinkAuto, "BufLinkAuto");
    r.Flag(c.BufLinkStripCrLf, "BufLinkStripCrLf");
    r.Text(c.DateTimeFormat, "DateTimeFormat");
    r.Flag(c.ShowDateTime, "ShowDateTime");
    r.Int16(c.RuntimeButtons, "RuntimeButtons");
}

// The DdeTopic and InterCharDelay lines; older files end before them, so their absence is
// no fault.
void ReadTrailer(ValueReader& r, Configuration& c) {
    if (!r.Ok()) return;
    const auto topic = r.NextLine();
    if (!topic) return;
    c.DdeTopic.assign(*topic);
    const auto delay = r.NextLine();
    if (!delay) return;
    const auto value = FirstNumberOnLine(*delay).value_or(0);
    if (value >= INT32_MIN && value <= INT32_MAX) c.InterCharDelay = static_cast<int32_t>(value);
}

void ReadCurrent(ValueReader& r, Configuration& c) {
    ReadCommonHead(r, c, [&] { r.CharCode(c.Delimiter, "Delimiter"); });
    for (int n = 1; n <= Strings; ++n) {
        r.Text(c.StringCaption[n], "StringCaption", n);
        r.Text(c.FieldFilter[n], "FieldFilter", n);
        r.Int16(c.FieldLength[n], "FieldLength", n);
        r.Text(c.FieldFilter[n + Strings], "FieldFilter", n + Strings);
        r.Int16(c.FieldLength[n + Strings], "FieldLength", n + Strings);
        r.Text(c.FieldFormat[n], "FieldFormat", n);
        r.Text(c.FieldFormat[n + Strings], "FieldFormat", n + Strings);
    }
    ReadLinksAndPreferences(r, c);
    r.Int32(c.TimerInterval, "TimerInterval");
    r.Int16(c.TimerOptions, "TimerOptions");
    r.Flag(c.ActivateSuspended, "ActivateSuspended");
    r.Flag(c.AlwaysOnTop, "AlwaysOnTop");
    for (int n = 0; n < HotKeys; ++n) {
        r.Int16(c.HotKeyAction[n], "HotKeyAction", n);
        r.Int16(c.HotKeyCode[n], "HotKeyCode", n);
    }
    for (int n = 1; n <= Fields; ++n) r.Text(c.FieldExpression[n], "FieldExpression", n);

    // The lengths come in one order, the raw characters in another.
    constexpr int64_t MaxLength = INT16_MAX;
    int64_t ack = 0, timer = 0, preamble = 0, start = 0, end = 0;
    r.Ranged(ack, 0, MaxLength, "AckString length");
    r.Ranged(timer, 0, MaxLength, "TimerString length");
    r.Ranged(preamble, 0, MaxLength, "RecordPreamble length");
    r.Ranged(start, 0, MaxLength, "StartOfRecordChars length");
    r.Ranged(end, 0, MaxLength, "EndOfRecordChars length");
    std::array<int64_t, Strings + 1> text{}, postamble{}, postamble2{};
    for (int n = 1; n <= Strings; ++n) {
        r.Ranged(text[n], 0, MaxLength, "StringText length", n);
        r.Ranged(postamble[n], 0, MaxLength, "FieldPostamble length", n);
        r.Ranged(postamble2[n], 0, MaxLength, "FieldPostamble length", n + Strings);
    }
    std::array<int64_t, HotKeys> hotKey{};
    for (int n = 0; n < HotKeys; ++n) r.Ranged(hotKey[n], 0, MaxLength, "HotKeyString length", n);

    r.Raw(c.StartOfRecordChars, start, "StartOfRecordChars");
    r.Raw(c.EndOfRecordChars, end, "EndOfRecordChars");
    r.Raw(c.AckString, ack, "AckString");
    r.Raw(c.TimerString, timer, "TimerString");
    r.Raw(c.RecordPreamble, preamble, "RecordPreamble");
    for (int n = 1; n <= Strings; ++n) r.Raw(c.StringText[n], text[n], "StringText", n);
    for (int n = 1; n <= Strings; ++n) r.Raw(c.FieldPostamble[n], postamble[n], "FieldPostamble", n);
    for (int n = 1; n <= Strings; ++n)
        r.Raw(c.FieldPostamble[n + Strings], postamble2[n], "FieldPostamble", n + Strings);
    for (int n = 0; n < HotKeys; ++n) r.Raw(c.HotKeyString[n], hotKey[n], "HotKeyString", n);
    ReadTrailer(r, c);
}

void ReadVersion200(ValueReader& r, Configuration& c) {
    ReadCommonHead(r, c, [&] {
        // The delimiter character itself starts the line; the rest is skipped.
        std::string line;
        r.Text(line, "Delimiter");
        if (!r.Ok()) return;
        if (line.empty()) {
            r.Fail("line 18 (Delimiter) is empty");
            return;
        }
        c.Delimiter.assign(1, line[0]);
    });
    r.Counted(c.AckString, "AckString");
    r.Counted(c.TimerString, "TimerString");
    r.Int32(c.TimerInterval, "TimerInterval");
    r.Int16(c.TimerOptions, "TimerOptions");
    r.Counted(c.RecordPreamble, "RecordPreamble");
    for (int n = 1; n <= Strings; ++n) {
        // This format numbered its buttons from 0.
        r.Text(c.StringCaption[n - 1], "StringCaption", n - 1);
        r.Counted(c.StringText[n], "StringText", n);
        r.Text(c.FieldFilter[n], "FieldFilter", n);
        r.Int16(c.FieldLength[n], "FieldLength", n);
        r.Counted(c.FieldPostamble[n], "FieldPostamble", n);
        r.Text(c.FieldFilter[n + Strings], "FieldFilter", n + Strings);
        r.Int16(c.FieldLength[n + Strings], "FieldLength", n + Strings);
        r.Counted(c.FieldPostamble[n + Strings], "FieldPostamble", n + Strings);
        r.Text(c.FieldFormat[n], "FieldFormat", n);
        r.Text(c.FieldFormat[n + Strings], "FieldFormat", n + Strings);
    }
    ReadLinksAndPreferences(r, c);
    r.Counted(c.StartOfRecordChars, "StartOfRecordChars");
    r.Counted(c.EndOfRecordChars, "EndOfRecordChars");
    ReadTrailer(r, c);
}

void ReadVersion11(ValueReader& r, Configuration& c, ParsedConfigFile& parsed) {
    r.Int16(c.ComPort, "ComPort");
    r.Int16(c.BaudRate, "BaudRate");
    r.Int16(c.Parity, "Parity");
    r.Int16(c.DataBits, "DataBits");
    r.Int16(c.StopBits, "StopBits");
    r.Int16(c.FlowControl, "FlowControl");
    r.Int32(c.InBufferSize, "InBufferSize");
    r.Flag(c.BeepOnInput, "BeepOnInput");
    r.Int16(c.TransferMode, "TransferMode");
    r.Int16(c.ClockTicks, "ClockTicks");
    r.Int16(c.EndOfRecordEvent, "EndOfRecordEvent");
    r.Int16(c.RecordStructure, "RecordStructure");
    r.Int16(c.RecordLength, "RecordLength");
    ReadNumFields(r, c);
    std::string delimiter;
    r.Text(delimiter, "Delimiter");
    if (r.Ok() && delimiter.empty()) r.Fail("line 16 (Delimiter) is empty");
    if (r.Ok()) c.Delimiter = delimiter;
    r.Text(c.KeyAppTitle, "KeyAppTitle");
    r.Text(c.KeyAppCommand, "KeyAppCommand");
    r.Flag(c.KeyAppSpecified, "KeyAppSpecified");
    r.Text(c.DdeCmdApp, "DdeCmdApp");
    r.Text(c.DdeCmdTopic, "DdeCmdTopic");
    r.Text(c.DdeCommand, "DdeCommand");
    r.SkipLine("line 23");
    for (int k = 0; k < 256; ++k) r.Text(c.KeyTransTable[k], "KeyTransTable", k);
    r.Counted(c.AckString, "AckString");
    r.Text(c.RecordPreamble, "RecordPreamble");
    for (int n = 1; n <= Strings; ++n) {
        r.Text(c.StringCaption[n], "StringCaption", n);
        r.Counted(c.StringText[n], "StringText", n);
        r.Text(c.FieldFilter[n], "FieldFilter", n);
        r.Int16(c.FieldLength[n], "FieldLength", n);
        r.Text(c.FieldPostamble[n], "FieldPostamble", n);
        r.Text(c.FieldFilter[n + Strings], "FieldFilter", n + Strings);
        r.Int16(c.FieldLength[n + Strings], "FieldLength", n + Strings);
        r.Text(c.FieldPostamble[n + Strings], "FieldPostamble", n + Strings);
    }
    r.Counted(c.TimerString, "TimerString");
    r.Int32(c.TimerInterval, "TimerInterval");
    r.Int16(c.TimerOptions, "TimerOptions");
    r.Int16(c.RuntimeButtons, "RuntimeButtons");
    int32_t discarded = 0;
    r.Int32(discarded, "the closing number");
    if (!r.Ok()) return;
    if (!r.AtEnd()) parsed.LegacyMessage = std::string(r.NextLine().value_or(""));

    // Version 1.1 kept the DDE command in the field postambles.
    if (c.TransferMode == TransferMode::DdeServer)
        for (int n = 1; n <= c.NumFields; ++n)
            if (!c.FieldPostamble[n].empty()) c.DdeCommand = c.FieldPostamble[n];
}

}  // namespace

ConfigFormat FormatOfHeader(std::string_view firstLine) {
    if (firstLine == HeaderVersion11) return ConfigFormat::Version11;
    if (firstLine == HeaderVersion200) return ConfigFormat::Version200;
    return ConfigFormat::Current;
}

bool IsKnownHeader(std::string_view firstLine) {
    return firstLine == HeaderVersion11 || firstLine == HeaderVersion200 || firstLine == HeaderCurrent ||
           firstLine == HeaderPlain;
}

ParsedConfigFile ParseConfigFile(std::string_view bytes, Configuration& config) {
    ParsedConfigFile parsed;
    ValueReader r(bytes);
    std::string header;
    r.Text(header, "the header");
    parsed.Format = FormatOfHeader(header);
    switch (parsed.Format) {
        case ConfigFormat::Version11:
            ReadVersion11(r, config, parsed);
            break;
        case ConfigFormat::Version200:
            ReadVersion200(r, config);
            break;
        case ConfigFormat::Current:
            ReadCurrent(r, config);
            break;
    }
    parsed.Complete = r.Ok();
    parsed.Problem = r.Problem();
    return parsed;
}

}  // namespace tessaron
