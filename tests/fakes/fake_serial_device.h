// SerialDevice in memory: records every call, serves scripted input, takes a limited number
// of bytes per write, models the DTR/RTS/BREAK line states, and fails any step on request.
#pragma once

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "serial/serial_device.h"

namespace tessaron {

class FakeSerialDevice : public SerialDevice {
public:
    // Every call, in order: "Build 9600,E,7,1", "Open /dev/ttyS0", "SetBufferSizes 1024 512",
    // "SetTimeouts", "GetCommState", "SetCommState", "Read", "Write 12", "Escape 6",
    // "SetBreak", "ClearBreak", "Purge 12", "ModemStatus", "Close".
    std::vector<std::string> Calls;

    // Failures to inject.
    bool FailBuild = false;
    bool FailOpen = false;
    SerialError OpenError{SerialErrorKind::NotFound, "No such file or directory"};
    bool FailSetTimeouts = false;
    bool FailGetCommState = false;
    bool FailSetCommState = false;
    bool FailRead = false;
    bool FailWrite = false;

    // What the last calls were given.
    std::string OpenedPath;
    CommTimeouts Timeouts{};
    CommState State{};  // returned by GetCommState, replaced by SetCommState
    int32_t InBufferSize = 0, OutBufferSize = 0;

    // Line states.
    bool Dtr = false, Rts = false, Break = false;
    uint32_t ModemBits = 0;

    // Bytes waiting to be read; after they run out, Lost makes Read report the device gone.
    std::string Incoming;
    bool Lost = false;
    int ReadCalls = 0;

    // Everything written, and how much one Write takes (negative: everything).
    std::string Written;
    long WriteLimit = -1;

    bool BuildCommState(std::string_view settings, CommState& state, CommTimeouts& timeouts) override {
        Calls.push_back("Build " + std::string(settings));
        if (FailBuild) return false;
        return SerialDevice::BuildCommState(settings, state, timeouts);
    }

    bool Open(const std::string& path) override {
        Calls.push_back("Open " + path);
        if (FailOpen) {
            error_ = OpenError;
            return false;
        }
        OpenedPath = path;
        open_ = true;
        Lost = false;
        return true;
    }
    bool IsOpen() const override { return open_; }
    void Close() override {
        Calls.emplace_back("Close");
        open_ = false;
    }

    bool SetBufferSizes(int32_t in, int32_t out) override {
        Calls.push_back("SetBufferSizes " + std::to_string(in) + " " + std::to_string(out));
        InBufferSize = in;
        OutBufferSize = out;
        return true;
    }
    bool SetTimeouts(const CommTimeouts& timeouts) override {
        Calls.emplace_back("SetTimeouts");
        if (FailSetTimeouts) return Fail();
        Timeouts = timeouts;
        return true;
    }
    bool GetCommState(CommState& state) override {
        Calls.emplace_back("GetCommState");
        if (FailGetCommState) return Fail();
        state = State;
        return true;
    }
    bool SetCommState(const CommState& state) override {
        Calls.emplace_back("SetCommState");
        if (FailSetCommState) return Fail();
        State = state;
        Dtr = state.Dtr != DtrControl::Disable;
        Rts = state.Rts != RtsControl::Disable;
        return true;
    }

    long Read(char* buffer, size_t max) override {
        ++ReadCalls;
        if (!open_) return FailCount(SerialErrorKind::NotOpen);
        if (FailRead) return FailCount(SerialErrorKind::Other);
        if (Incoming.empty() && Lost) return FailCount(SerialErrorKind::DeviceLost);
        const size_t n = std::min(max, Incoming.size());
        std::memcpy(buffer, Incoming.data(), n);
        Incoming.erase(0, n);
        return static_cast<long>(n);
    }
    bool HasBufferedInput() const override { return !Incoming.empty(); }
    // Bytes arrive now: they join Incoming and the reader is told.
    std::function<void()> InputArrived;
    void SetInputArrived(std::function<void()> callback) override { InputArrived = std::move(callback); }
    void Arrive(const std::string& bytes) {
        Incoming += bytes;
        if (InputArrived) InputArrived();
    }
    uint64_t Dropped = 0;  // what the device says it had to drop
    uint64_t DroppedInputBytes() const override { return Dropped; }
    long Write(const char* data, size_t size) override {
        Calls.push_back("Write " + std::to_string(size));
        if (!open_) return FailCount(SerialErrorKind::NotOpen);
        if (FailWrite) return FailCount(SerialErrorKind::Other);
        const size_t n = WriteLimit < 0 ? size : std::min(size, static_cast<size_t>(WriteLimit));
        Written.append(data, n);
        return static_cast<long>(n);
    }

    bool Escape(EscapeFunction function) override {
        Calls.push_back("Escape " + std::to_string(static_cast<int>(function)));
        switch (function) {
            case EscapeFunction::SetDtr:
                Dtr = true;
                break;
            case EscapeFunction::ClrDtr:
                Dtr = false;
                break;
            case EscapeFunction::SetRts:
                Rts = true;
                break;
            case EscapeFunction::ClrRts:
                Rts = false;
                break;
        }
        return open_;
    }
    bool SetBreak() override {
        Calls.emplace_back("SetBreak");
        Break = true;
        return open_;
    }
    bool ClearBreak() override {
        Calls.emplace_back("ClearBreak");
        Break = false;
        return open_;
    }
    bool Purge(uint32_t flags) override {
        Calls.push_back("Purge " + std::to_string(flags));
        if (flags & PurgeRxClear) Incoming.clear();
        return open_;
    }
    uint32_t ModemStatus() override {
        Calls.emplace_back("ModemStatus");
        return open_ ? ModemBits : 0;
    }

    SerialError LastError() const override { return error_; }

    // Calls whose text starts with `prefix`.
    int CountCalls(const std::string& prefix) const {
        return static_cast<int>(std::count_if(Calls.begin(), Calls.end(),
                                              [&](const std::string& c) { return c.rfind(prefix, 0) == 0; }));
    }

private:
    bool Fail(SerialErrorKind kind = SerialErrorKind::Other) {
        error_ = {kind, "injected failure"};
        return false;
    }
    long FailCount(SerialErrorKind kind) {
        Fail(kind);
        return -1;
    }

    bool open_ = false;
    SerialError error_{};
};

}  // namespace tessaron
