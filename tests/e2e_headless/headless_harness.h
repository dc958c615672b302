// What the headless end-to-end tests share: a pseudo-terminal pair standing in for the
// instrument's line, a configuration written with the program's own writer, and a running
// `tessaron --headless` whose CPU time and exit can be watched.
#pragma once

#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <string>

#include "config/configuration.h"

namespace tessaron::e2e {

// The instrument's end of a pseudo terminal; the program opens SlavePath.
class PtyPair {
public:
    PtyPair();
    ~PtyPair();
    bool Ok() const { return master_ >= 0; }
    const std::string& SlavePath() const { return slavePath_; }
    // Writes everything (waiting while the terminal's buffer is full).
    bool Write(const std::string& bytes);
    // Offers bytes at bytesPerSecond as a line without flow control does: what the terminal
    // has not taken within slackMs of being offered is dropped. The number of bytes dropped.
    size_t WritePaced(const std::string& bytes, double bytesPerSecond, int slackMs);
    // Reads until `count` bytes have arrived or `waitMs` has passed.
    std::string Read(size_t count, int waitMs);
    void CloseMaster();
    // Both ends closed: the device node goes once nobody else holds it (an adapter pulled).
    void Unplug();

private:
    int master_ = -1;
    int slave_ = -1;  // kept open so that the line stays up until the master closes
    std::string slavePath_;
};

// A Log To Disk configuration for COM1, logging to `logPath`, with a data-exchange topic of its
// own (so that runs alongside each other do not meet on the session bus).
Configuration LogToDiskConfiguration(const std::string& logPath);
// Writes config to path with the program's writer; false when that fails.
bool SaveConfiguration(Configuration config, const std::string& path);

class HeadlessProcess {
public:
    explicit HeadlessProcess(const QTemporaryDir& home);
    ~HeadlessProcess();
    // Before Start: one more variable in the program's environment.
    void SetEnvironment(const QString& name, const QString& value);
    // Starts `tessaron --headless configPath --port COM1=devicePath [extra...]`.
    bool Start(const std::string& configPath, const std::string& devicePath, const QStringList& extra = {});
    // Whether the program holds devicePath open now.
    bool Holding(const std::string& devicePath) const;
    // Waits until the program holds devicePath open (it is then reading the line).
    bool WaitUntilHolding(const std::string& devicePath, int waitMs);
    // User plus system CPU time of the process so far, in seconds; negative when unknown.
    double CpuSeconds() const;
    bool Running() const;
    bool Signal(int signalNumber);
    // Waits for the end; the exit status, or -1 when it did not end normally in time.
    int WaitForExit(int waitMs);
    // Everything written to stderr so far.
    std::string Stderr();
    // Waits up to waitMs for more on stderr.
    void WaitForStderr(int waitMs);
    qint64 Pid() const;

private:
    QProcess process_;
    std::string stderr_;
};

std::string TessaronBinary();
// Reads the whole file ("" when missing).
std::string FileContents(const std::string& path);
// Waits until the file holds at least `size` bytes or `waitMs` has passed; its contents.
std::string WaitForFileSize(const std::string& path, size_t size, int waitMs);

}  // namespace tessaron::e2e
