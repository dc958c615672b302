// Scripted CommandHost: records every call of the command language in order and keeps the
// state the commands read (suspended, timed-output flags, queue, configuration).
#pragma once

#include <map>
#include <string>
#include <vector>

#include "transfer/dde/command_host.h"

namespace tessaron {

class FakeCommandHost : public CommandHost {
public:
    Configuration Configured;  // what Config() gives
    int Mode = 1;
    bool IsSuspended = false;
    int16_t Flags = 0;
    int16_t QuitCountdown = 0;
    std::string Queue;
    std::string MenuCaption;
    bool MenuEnabled = true;
    std::map<std::string, int> FilePorts;  // CheckConfigFile answers; missing: -1
    std::vector<std::string> Calls;        // "Beep", "PulseDTR", "SetLine DTR on", ...

    Configuration& Config() override { return Configured; }
    tessaron::ActivationMode ActivationMode() const override {
        return StoredAs<tessaron::ActivationMode>(static_cast<int16_t>(Mode));
    }
    bool Suspended() const override { return IsSuspended; }
    void SuspendToggle() override {
        IsSuspended = !IsSuspended;
        Calls.emplace_back("SuspendToggle");
    }
    void ResumeForOneRecord() override {
        IsSuspended = false;
        Calls.emplace_back("ResumeForOneRecord");
    }
    void Reset() override { Calls.emplace_back("Reset"); }
    void ClearFieldBoxes() override { Calls.emplace_back("ClearFieldBoxes"); }
    void SetQuitCountdown(int16_t value) override { QuitCountdown = value; }
    void ShowNormalNoActivate() override { Calls.emplace_back("ShowNormalNoActivate"); }
    void Minimize() override { Calls.emplace_back("Minimize"); }
    void QueueOutput(std::string_view text) override { Queue.append(text); }
    std::size_t OutputQueueLength() const override { return Queue.size(); }
    void SetLine(ControlLine line, bool on) override {
        Calls.push_back(std::string("SetLine ") + (line == ControlLine::Dtr ? "DTR" : "RTS") +
                        (on ? " on" : " off"));
    }
    void PulseDTR() override { Calls.emplace_back("PulseDTR"); }
    void SendBreak() override { Calls.emplace_back("SendBreak"); }
    int16_t TimedOutputFlags() const override { return Flags; }
    void ToggleTimedOutput() override {
        Flags = static_cast<int16_t>(Flags ^ 1);
        Calls.emplace_back("ToggleTimedOutput");
    }
    void ResetTimedOutputDue() override { Calls.emplace_back("ResetTimedOutputDue"); }
    void SetTimedOutputMenu(const std::string& caption, bool enabled) override {
        MenuCaption = caption;
        MenuEnabled = enabled;
    }
    void Beep() override { Calls.emplace_back("Beep"); }
    std::string FormatNow(const std::string& format) override { return "<now:" + format + ">"; }
    int CheckConfigFile(const std::string& path) override {
        auto it = FilePorts.find(path);
        return it == FilePorts.end() ? -1 : it->second;
    }
    void ReloadConfiguration(const std::string& path) override {
        Calls.push_back("ReloadConfiguration " + path);
    }
};

}  // namespace tessaron
