// The Log To Disk file: each delivered record appended as raw bytes, with the log error
// handling (Retry repeats the failed step, Cancel resets and suspends; the record is lost).
#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "config/configuration.h"
#include "ports/sound.h"
#include "ports/user_prompts.h"
#include "transfer/delivery_ports.h"

namespace tessaron {

// Where appended records go. Failures come back as the system's description of the error.
class LogSink {
public:
    virtual ~LogSink() = default;
    // Opens the file for appending, creating it when missing.
    virtual std::optional<std::string> Open(const std::string& fileName) = 0;
    // Writes data at the end; written tells how many bytes made it, also on failure.
    virtual std::optional<std::string> Write(std::string_view data, size_t& written) = 0;
    virtual void Close() = 0;
};

// The real file, through the C library, unbuffered so that a failed write says how much
// of the record reached the file.
class FileLogSink : public LogSink {
public:
    ~FileLogSink() override { Close(); }
    std::optional<std::string> Open(const std::string& fileName) override;
    std::optional<std::string> Write(std::string_view data, size_t& written) override;
    void Close() override;

private:
    std::FILE* file_ = nullptr;
};

// Collects what would be appended (dry runs, benchmarks).
class MemoryLogSink : public LogSink {
public:
    std::string Data;
    std::optional<std::string> Open(const std::string&) override { return std::nullopt; }
    std::optional<std::string> Write(std::string_view data, size_t& written) override {
        Data.append(data);
        written = data.size();
        return std::nullopt;
    }
    void Close() override {}
};

struct LogErrorPorts {
    Sound* Beeper = nullptr;
    UserPrompts* Prompts = nullptr;
    AcquisitionControl* Session = nullptr;
    // Told of every failure, before the question is asked.
    DeliveryTrouble* Trouble = nullptr;
};

// The log error message: beep, then Retry/Cancel. Retry: true. Cancel: resets the runtime,
// suspends when running, and gives false.
bool AskRetryLogError(const Configuration& config, const LogErrorPorts& ports,
                      const std::string& description);

// Opens config.LogFileName through sink, asking Retry/Cancel while it fails. False after
// Cancel (the sink is then closed).
bool OpenLog(const Configuration& config, LogSink& sink, const LogErrorPorts& ports);

// Writes data to the open sink; a failed write asks Retry/Cancel, and a retried write goes on
// after the bytes that were written. False after Cancel (the sink is then closed).
bool WriteToLog(const Configuration& config, LogSink& sink, std::string_view data,
                const LogErrorPorts& ports);

// Appends data to config.LogFileName through sink: open, write everything, close. Each
// failed step goes to AskRetryLogError; a retried write continues after the bytes that
// were written. True when the whole record was written.
bool AppendToLog(const Configuration& config, LogSink& sink, std::string_view data,
                 const LogErrorPorts& ports);

}  // namespace tessaron
