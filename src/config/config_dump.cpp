#include "config/config_dump.h"

#include <cstddef>

namespace tessaron {

namespace {

class Dump {
public:
    void Number(const char* name, long long value) { Line(name, std::to_string(value)); }
    void Flag(const char* name, bool value) { Line(name, value ? "true" : "false"); }
    void Text(const char* name, const std::string& value) { Line(name, QuoteBytes(value)); }

    template <typename Array>
    void Numbers(const char* name, const Array& values, size_t first) {
        for (size_t i = first; i < values.size(); ++i) Line(Indexed(name, i), std::to_string(values[i]));
    }
    template <typename Array>
    void Texts(const char* name, const Array& values, size_t first) {
        for (size_t i = first; i < values.size(); ++i) Line(Indexed(name, i), QuoteBytes(values[i]));
    }

    std::string Take() { return std::move(out_); }

private:
    static std::string Indexed(const char* name, size_t i) {
        return std::string(name) + "[" + std::to_string(i) + "]";
    }
    void Line(const std::string& name, const std::string& value) {
        out_ += name;
        out_ += '=';
        out_ += value;
        out_ += '\n';
    }
    std::string out_;
};

}  // namespace

std::string QuoteBytes(std::string_view bytes) {
    static const char hex[] = "0123456789abcdef";
    std::string out = "\"";
    for (char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        switch (b) {
            case '\\':
                out += "\\\\";
                break;
            case '"':
                out += "\\\"";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (b >= 0x20 && b <= 0x7E) {
                    out += ch;
                } else {
                    out += "\\x";
                    out += hex[b >> 4];
                    out += hex[b & 15];
                }
        }
    }
    out += '"';
    return out;
}

std::string DumpConfiguration(const Configuration& c) {
    Dump d;
    // Serial port settings.
    d.Number("ComPort", c.ComPort);
    d.Number("BaudRate", c.BaudRate);
    d.Number("Parity", c.Parity);
    d.Number("DataBits", c.DataBits);
    d.Number("StopBits", c.StopBits);
    d.Number("FlowControl", c.FlowControl);
    d.Number("InBufferSize", c.InBufferSize);
    d.Number("OutBufferSize", c.OutBufferSize);
    // Record structure and events.
    d.Number("StartOfRecordEvent", c.StartOfRecordEvent);
    d.Text("StartOfRecordChars", c.StartOfRecordChars);
    d.Number("EndOfRecordEvent", c.EndOfRecordEvent);
    d.Text("EndOfRecordChars", c.EndOfRecordChars);
    d.Number("ClockTicks", c.ClockTicks);
    d.Number("RecordStructure", c.RecordStructure);
    d.Number("RecordLength", c.RecordLength);
    d.Number("NumFields", c.NumFields);
    d.Text("Delimiter", c.Delimiter);
    d.Text("RecordPreamble", c.RecordPreamble);
    // Field definitions 1..40.
    d.Texts("FieldFilter", c.FieldFilter, 1);
    d.Numbers("FieldLength", c.FieldLength, 1);
    d.Texts("FieldFormat", c.FieldFormat, 1);
    d.Texts("FieldExpression", c.FieldExpression, 1);
    d.Texts("FieldPostamble", c.FieldPostamble, 1);
    // Character translation tables.
    d.Texts("PreInputTable", c.PreInputTable, 0);
    d.Texts("KeyTransTable", c.KeyTransTable, 0);
    d.Text("DdeTransTable", c.DdeTransTable);
    d.Text("LogTransTable", c.LogTransTable);
    // Serial output strings 0..20.
    d.Texts("StringCaption", c.StringCaption, 0);
    d.Texts("StringText", c.StringText, 0);
    d.Text("TimerString", c.TimerString);
    d.Number("TimerInterval", c.TimerInterval);
    d.Number("TimerOptions", c.TimerOptions);
    d.Text("AckString", c.AckString);
    // Hot keys 0..49.
    d.Numbers("HotKeyCode", c.HotKeyCode, 0);
    d.Numbers("HotKeyAction", c.HotKeyAction, 0);
    d.Texts("HotKeyString", c.HotKeyString, 0);
    // Transfer mode and targets.
    d.Number("TransferMode", c.TransferMode);
    d.Text("KeyAppTitle", c.KeyAppTitle);
    d.Text("KeyAppCommand", c.KeyAppCommand);
    d.Flag("KeyAppSpecified", c.KeyAppSpecified);
    d.Number("InterCharDelay", c.InterCharDelay);
    d.Text("DdeCmdApp", c.DdeCmdApp);
    d.Text("DdeCmdTopic", c.DdeCmdTopic);
    d.Text("DdeCommand", c.DdeCommand);
    d.Text("LogFileName", c.LogFileName);
    // Links to other applications.
    d.Text("CmdLinkApp", c.CmdLinkApp);
    d.Text("CmdLinkTopic", c.CmdLinkTopic);
    d.Text("CmdLinkItem", c.CmdLinkItem);
    d.Flag("CmdLinkAuto", c.CmdLinkAuto);
    d.Text("BufLinkApp", c.BufLinkApp);
    d.Text("BufLinkTopic", c.BufLinkTopic);
    d.Text("BufLinkItem", c.BufLinkItem);
    d.Flag("BufLinkAuto", c.BufLinkAuto);
    d.Flag("BufLinkStripCrLf", c.BufLinkStripCrLf);
    // Preferences and activation options.
    d.Flag("BeepOnInput", c.BeepOnInput);
    d.Flag("MinimizeOnActivation", c.MinimizeOnActivation);
    d.Flag("ActivateSuspended", c.ActivateSuspended);
    d.Flag("AlwaysOnTop", c.AlwaysOnTop);
    d.Number("RuntimeButtons", c.RuntimeButtons);
    d.Flag("ShowDateTime", c.ShowDateTime);
    d.Text("DateTimeFormat", c.DateTimeFormat);
    d.Text("DdeTopic", c.DdeTopic);
    // State about the file.
    d.Flag("ConfigLoaded", c.ConfigLoaded);
    d.Flag("ConfigChanged", c.ConfigChanged);
    return d.Take();
}

}  // namespace tessaron
