// Every saved member of the configuration by name, in the order the --print-config listing
// shows them: one list for the listing and for setting members by name, so the two cannot
// disagree. Arrays carry the first index that is listed (their last is size() - 1).
#pragma once

#include <cstddef>

namespace tessaron {

// visit.Number(name, member) for int16_t and int32_t members, visit.Flag(name, member),
// visit.Text(name, member), visit.Numbers(name, array, first), visit.Texts(name, array, first).
// Config is Configuration or const Configuration.
template <typename Config, typename Visitor>
void ForEachSavedMember(Config& c, Visitor&& v) {
    // Serial port settings.
    v.Number("ComPort", c.ComPort);
    v.Number("BaudRate", c.BaudRate);
    v.Number("Parity", c.Parity);
    v.Number("DataBits", c.DataBits);
    v.Number("StopBits", c.StopBits);
    v.Number("FlowControl", c.FlowControl);
    v.Number("InBufferSize", c.InBufferSize);
    v.Number("OutBufferSize", c.OutBufferSize);
    // Record structure and events.
    v.Number("StartOfRecordEvent", c.StartOfRecordEvent);
    v.Text("StartOfRecordChars", c.StartOfRecordChars);
    v.Number("EndOfRecordEvent", c.EndOfRecordEvent);
    v.Text("EndOfRecordChars", c.EndOfRecordChars);
    v.Number("ClockTicks", c.ClockTicks);
    v.Number("RecordStructure", c.RecordStructure);
    v.Number("RecordLength", c.RecordLength);
    v.Number("NumFields", c.NumFields);
    v.Text("Delimiter", c.Delimiter);
    v.Text("RecordPreamble", c.RecordPreamble);
    // Field definitions 1..40.
    v.Texts("FieldFilter", c.FieldFilter, 1);
    v.Numbers("FieldLength", c.FieldLength, 1);
    v.Texts("FieldFormat", c.FieldFormat, 1);
    v.Texts("FieldExpression", c.FieldExpression, 1);
    v.Texts("FieldPostamble", c.FieldPostamble, 1);
    // Character translation tables.
    v.Texts("PreInputTable", c.PreInputTable, 0);
    v.Texts("KeyTransTable", c.KeyTransTable, 0);
    v.Text("DdeTransTable", c.DdeTransTable);
    v.Text("LogTransTable", c.LogTransTable);
    // Serial output strings 0..20.
    v.Texts("StringCaption", c.StringCaption, 0);
    v.Texts("StringText", c.StringText, 0);
    v.Text("TimerString", c.TimerString);
    v.Number("TimerInterval", c.TimerInterval);
    v.Number("TimerOptions", c.TimerOptions);
    v.Text("AckString", c.AckString);
    // Hot keys 0..49.
    v.Numbers("HotKeyCode", c.HotKeyCode, 0);
    v.Numbers("HotKeyAction", c.HotKeyAction, 0);
    v.Texts("HotKeyString", c.HotKeyString, 0);
    // Transfer mode and targets.
    v.Number("TransferMode", c.TransferMode);
    v.Text("KeyAppTitle", c.KeyAppTitle);
    v.Text("KeyAppCommand", c.KeyAppCommand);
    v.Flag("KeyAppSpecified", c.KeyAppSpecified);
    v.Number("InterCharDelay", c.InterCharDelay);
    v.Text("DdeCmdApp", c.DdeCmdApp);
    v.Text("DdeCmdTopic", c.DdeCmdTopic);
    v.Text("DdeCommand", c.DdeCommand);
    v.Text("LogFileName", c.LogFileName);
    // Links to other applications.
    v.Text("CmdLinkApp", c.CmdLinkApp);
    v.Text("CmdLinkTopic", c.CmdLinkTopic);
    v.Text("CmdLinkItem", c.CmdLinkItem);
    v.Flag("CmdLinkAuto", c.CmdLinkAuto);
    v.Text("BufLinkApp", c.BufLinkApp);
    v.Text("BufLinkTopic", c.BufLinkTopic);
    v.Text("BufLinkItem", c.BufLinkItem);
    v.Flag("BufLinkAuto", c.BufLinkAuto);
    v.Flag("BufLinkStripCrLf", c.BufLinkStripCrLf);
    // Preferences and activation options.
    v.Flag("BeepOnInput", c.BeepOnInput);
    v.Flag("MinimizeOnActivation", c.MinimizeOnActivation);
    v.Flag("ActivateSuspended", c.ActivateSuspended);
    v.Flag("AlwaysOnTop", c.AlwaysOnTop);
    v.Number("RuntimeButtons", c.RuntimeButtons);
    v.Flag("ShowDateTime", c.ShowDateTime);
    v.Text("DateTimeFormat", c.DateTimeFormat);
    v.Text("DdeTopic", c.DdeTopic);
}

// The two lines the listing ends with: the state of the loaded file, not saved members.
inline constexpr const char* FileStateMembers[] = {"ConfigLoaded", "ConfigChanged"};

}  // namespace tessaron
