// Helpers shared by the configuration file tests: a private folder, file bytes, and a
// configuration in which every member differs from its default.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "config/configuration.h"
#include "support/temp_folder.h"

namespace tessaron::testing_support {

using TempFolder = test_support::TempFolder;

inline std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::string Fixture(const std::string& name) {
    return std::string(TESSARON_TEST_DATA) + "/config/" + name;
}

// The file's lines split at CR LF, as a text editor counts them (line 1 is element 0).
inline std::vector<std::string> CrLfLines(const std::string& bytes) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t at; (at = bytes.find("\r\n", start)) != std::string::npos; start = at + 2)
        lines.push_back(bytes.substr(start, at - start));
    if (start < bytes.size()) lines.push_back(bytes.substr(start));
    return lines;
}

// Every byte 0..255 in order, then tag: raw strings that test all the awkward codes.
inline std::string AllBytes(const std::string& tag) {
    std::string s;
    for (int c = 0; c < 256; ++c) s += static_cast<char>(c);
    return s + tag;
}

// A configuration whose saved members all differ from the defaults; the counted strings hold
// CR, LF, NUL and codes 128..255.
inline Configuration Unusual() {
    Configuration c;
    c.ComPort = 3;
    c.BaudRate = 11;
    c.Parity = 4;
    c.DataBits = 3;
    c.StopBits = 2;
    c.FlowControl = 3;
    c.InBufferSize = 131072;
    c.OutBufferSize = 128;
    c.StartOfRecordEvent = 3;
    c.StartOfRecordChars = std::string("\x02\0\r\n\xff", 5);
    c.EndOfRecordEvent = 3;
    c.EndOfRecordChars = std::string("\r\n\x80\x9f\0", 5);
    c.ClockTicks = 255;
    c.RecordStructure = 2;
    c.RecordLength = 32766;
    c.NumFields = 40;
    c.Delimiter = "\t";
    c.RecordPreamble = std::string("{HOME}\r\n\xe9\0~", 11);
    for (int k = 1; k <= Configuration::MaxFields; ++k) {
        c.FieldFilter[k] = k % 2 ? "N" : "I";
        c.FieldLength[k] = static_cast<int16_t>(k * 7);
        c.FieldFormat[k] = "0.0#" + std::to_string(k);
        c.FieldExpression[k] = "field(" + std::to_string(k) + ")*2";
        c.FieldPostamble[k] = "{TAB}\r" + std::string(1, '\0') + std::string(1, static_cast<char>(127 + k));
    }
    for (int k = 0; k < 256; ++k) {
        c.PreInputTable[k] = std::string(1, static_cast<char>(255 - k));
        c.KeyTransTable[k] = "{F" + std::to_string(k % 16 + 1) + "}\xb5";
    }
    c.PreInputTable[0] = "Ignore";
    c.PreInputTable[13] = "Void Record";
    c.PreInputTable[66] = " ";
    for (int k = 0; k < 256; ++k) {
        c.DdeTransTable[k] = static_cast<char>((k * 7 + 3) & 255);
        c.LogTransTable[k] = static_cast<char>(255 - k);
    }
    for (int n = 1; n <= Configuration::MaxStrings; ++n) {
        c.StringCaption[n] = "Send " + std::to_string(n) + " \xc4";
        c.StringText[n] = AllBytes(std::to_string(n));
    }
    c.TimerString = std::string("\0\r\n\0", 4);
    c.TimerInterval = 99999999;
    c.TimerOptions = 1 + 8;
    c.AckString = "\x06\r\n\xfe";
    for (int n = 0; n < Configuration::MaxHotKeys; ++n) {
        c.HotKeyCode[n] = static_cast<int16_t>(0x400 + 65 + n);
        c.HotKeyAction[n] = static_cast<int16_t>(n % 13 + 1);
        c.HotKeyString[n] = std::string(1, '\0') + "\r\nkey" + std::to_string(n) + "\x85";
    }
    c.TransferMode = 2;
    c.KeyAppTitle = "Editor \xa9";
    c.KeyAppCommand = "/usr/bin/editor --new";
    c.KeyAppSpecified = false;
    c.InterCharDelay = 25;
    c.DdeCmdApp = "Sheets";
    c.DdeCmdTopic = "Book1";
    c.DdeCommand = "[Run(\"Macro\")]";
    c.LogFileName = "/var/log/scale data.log";
    c.CmdLinkApp = "CmdApp";
    c.CmdLinkTopic = "CmdTopic";
    c.CmdLinkItem = "CmdItem";
    c.CmdLinkAuto = true;
    c.BufLinkApp = "BufApp";
    c.BufLinkTopic = "BufTopic";
    c.BufLinkItem = "BufItem";
    c.BufLinkAuto = true;
    c.BufLinkStripCrLf = false;
    c.BeepOnInput = true;
    c.MinimizeOnActivation = true;
    c.ActivateSuspended = true;
    c.AlwaysOnTop = true;
    c.RuntimeButtons = 3;
    c.ShowDateTime = true;
    c.DateTimeFormat = "yyyy-mm-dd hh:nn:ss";
    c.DdeTopic = "Scale One";
    return c;
}

}  // namespace tessaron::testing_support
