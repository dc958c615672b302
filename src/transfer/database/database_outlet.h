// The readings outlet: every delivered record becomes a row of the readings table, written
// on the outlet's own thread in one transaction per tick (a burst of 1,000 records is one
// commit), so the acquisition never waits for the database. While the database is away or
// refuses a write the rows are held in order up to a bound (the oldest dropped and counted
// beyond it) and written when it is back; the row's key keeps a batch written again after a
// failure from adding anything twice.
//
// Called on the main thread; the outlet's thread alone uses the database.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "transfer/database/database_health.h"
#include "transfer/database/held_rows.h"
#include "transfer/database/reading_database.h"
#include "transfer/database/reading_row.h"
#include "transfer/database/reading_writer.h"
#include "transfer/outlet.h"

namespace tessaron {

struct DatabaseOutletPorts {
    // Runs the function on the main thread, later; called from the outlet's thread.
    std::function<void(std::function<void()>)> PostToMainThread;
    // A line for the user, on the main thread. Never holds the password.
    std::function<void(const std::string& line)> Report;
    // The state changed (database_health.h: connecting, connected, away), on the main thread.
    std::function<void(const std::string& state)> StateChanged;
    // The last line, when the outlet goes with records it could not write: on the main thread,
    // when whatever showed the run may be gone already.
    std::function<void(const std::string& line)> ReportAtEnd;
};

struct DatabaseOutletSetup {
    TableName Table;
    std::string Where;  // the database for messages: the file, or user@host:port/dbname
    size_t QueueLimit = 100000;
    size_t QueueBytesLimit = DefaultHeldRowBytes;  // what the held rows may take (ReadingRow::Bytes)
    RowSource Source;
    LocalDateTime RunStart;  // the start of the run: part of every row's key
    RetryPolicy Retry;
};

class DatabaseOutlet : public RecordOutlet {
public:
    // Starts the outlet's thread, which opens the database at once (a wrong password or a
    // missing server is told before the first record).
    DatabaseOutlet(std::unique_ptr<ReadingDatabase> database, const DatabaseOutletSetup& setup,
                   const DatabaseOutletPorts& ports);
    // Writes what is held (for a short while, and not while the database is away), then stops.
    ~DatabaseOutlet() override;
    DatabaseOutlet(const DatabaseOutlet&) = delete;
    DatabaseOutlet& operator=(const DatabaseOutlet&) = delete;

    void RecordDelivered(const DeliveredRecord& record) override;
    void EndOfBatch() override;
    bool HearsBoxes() const override { return false; }

    size_t HeldRecords() const;
    uint64_t DroppedRecords() const;
    std::string State() const;

private:
    void Run();
    // Writes one batch (opening the database first if need be); the lock is released meanwhile.
    void WriteBatch(std::unique_lock<std::mutex>& lock);
    void TryOpen(std::unique_lock<std::mutex>& lock);
    void Tell(std::vector<std::string> lines, const char* stateBefore);

    std::unique_ptr<ReadingDatabase> db_;
    ReadingWriter writer_;
    DatabaseOutletSetup setup_;
    DatabaseOutletPorts ports_;
    RunStarts runs_;
    std::vector<ReadingRow> pending_;  // the main thread's rows of the batch under way

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    HeldRows held_;
    DatabaseHealth health_;
    std::chrono::steady_clock::time_point retryAt_;
    bool stopping_ = false;
    std::chrono::steady_clock::time_point stopBy_;
    // Reset when the outlet goes: lines posted to the main thread find it gone.
    std::shared_ptr<DatabaseOutlet*> alive_;
    std::thread thread_;
};

}  // namespace tessaron
