#include "transfer/database/database_outlet.h"

#include <chrono>

namespace tessaron {

namespace {

using SteadyClock = std::chrono::steady_clock;

// A backlog is written in transactions of at most this many rows.
constexpr size_t MostRowsPerTransaction = 10000;
// Rows of one batch kept on the main thread before they are handed on all the same.
constexpr size_t MostPendingRows = 10000;
constexpr auto DrainOnCloseLimit = std::chrono::seconds(3);

}  // namespace

DatabaseOutlet::DatabaseOutlet(std::unique_ptr<ReadingDatabase> database, const DatabaseOutletSetup& setup,
                               const DatabaseOutletPorts& ports)
    : db_(std::move(database)),
      writer_(*db_, setup.Table),
      setup_(setup),
      ports_(ports),
      runs_(setup.RunStart),
      held_(setup.QueueLimit, setup.QueueBytesLimit),
      health_(setup.Where, setup.Retry),
      alive_(std::make_shared<DatabaseOutlet*>(this)) {
    if (ports_.StateChanged) ports_.StateChanged(health_.State());
    thread_ = std::thread([this] { Run(); });
}

DatabaseOutlet::~DatabaseOutlet() {
    EndOfBatch();
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        stopBy_ = SteadyClock::now() + DrainOnCloseLimit;
    }
    wake_.notify_all();
    thread_.join();
    *alive_ = nullptr;
    db_->Close();
    const size_t left = held_.Held();
    if (left > 0 && ports_.ReportAtEnd)
        ports_.ReportAtEnd("Database: " + std::to_string(left) + " records could not be written to " +
                           setup_.Where);
}

void DatabaseOutlet::RecordDelivered(const DeliveredRecord& record) {
    const std::string& runStart = runs_.For(RecordNumberValue(record.Number), record.Time);
    pending_.push_back(BuildReadingRow(record, setup_.Source, runStart));
    if (pending_.size() >= MostPendingRows) EndOfBatch();
}

void DatabaseOutlet::EndOfBatch() {
    if (pending_.empty()) return;
    std::vector<std::string> lines;
    {
        std::lock_guard lock(mutex_);
        bool dropped = false;
        for (ReadingRow& row : pending_) dropped = held_.Add(std::move(row)) || dropped;
        if (dropped) lines = health_.Dropping(held_.Held());
    }
    pending_.clear();
    wake_.notify_all();
    if (ports_.Report)
        for (const std::string& line : lines) ports_.Report(line);
}

size_t DatabaseOutlet::HeldRecords() const {
    std::lock_guard lock(mutex_);
    return held_.Held();
}

uint64_t DatabaseOutlet::DroppedRecords() const {
    std::lock_guard lock(mutex_);
    return held_.Dropped();
}

std::string DatabaseOutlet::State() const {
    std::lock_guard lock(mutex_);
    return health_.State();
}

void DatabaseOutlet::Run() {
    std::unique_lock lock(mutex_);
    TryOpen(lock);
    while (true) {
        if (stopping_ && (held_.Waiting() == 0 || health_.Away() || SteadyClock::now() >= stopBy_)) break;
        if (!stopping_ && health_.Away() && SteadyClock::now() < retryAt_) {
            wake_.wait_until(lock, retryAt_);
            continue;
        }
        if (held_.Waiting() > 0) {
            WriteBatch(lock);
        } else if (!stopping_ && !db_->IsOpen() && health_.Away()) {
            TryOpen(lock);  // the database is told back as soon as it is, not at the next record
        } else if (!stopping_) {
            wake_.wait(lock);
        }
    }
}

void DatabaseOutlet::TryOpen(std::unique_lock<std::mutex>& lock) {
    const char* before = health_.State();
    lock.unlock();
    std::string error;
    const bool opened = db_->IsOpen() || db_->Open(error);
    lock.lock();
    std::vector<std::string> lines;
    if (opened) {
        lines = health_.Written(held_.Dropped(), held_.Held() == 0);
    } else {
        lines = health_.Failed(error);
        retryAt_ = SteadyClock::now() + std::chrono::milliseconds(health_.RetryDelayMs());
    }
    Tell(std::move(lines), before);
}

void DatabaseOutlet::WriteBatch(std::unique_lock<std::mutex>& lock) {
    const char* before = health_.State();
    std::vector<ReadingRow> batch = held_.Take(MostRowsPerTransaction);
    lock.unlock();
    std::string error;
    // A connection that was open may have gone stale (the server restarted, an idle
    // timeout): a fresh one is tried at once before the database counts as away.
    const bool wasOpen = db_->IsOpen();
    bool written = writer_.Write(batch, error);
    if (!written && wasOpen) written = writer_.Write(batch, error);
    lock.lock();
    std::vector<std::string> lines;
    if (written) {
        held_.Written(batch.size());
        lines = health_.Written(held_.Dropped(), held_.Held() == 0);
    } else {
        held_.Returned(std::move(batch));
        lines = health_.Failed(error);
        retryAt_ = SteadyClock::now() + std::chrono::milliseconds(health_.RetryDelayMs());
    }
    Tell(std::move(lines), before);
}

// Called with the lock held; the lines and the state go to the main thread.
void DatabaseOutlet::Tell(std::vector<std::string> lines, const char* stateBefore) {
    const char* state = health_.State();
    const bool changed = std::string(state) != stateBefore;
    if ((lines.empty() && !changed) || !ports_.PostToMainThread) return;
    std::weak_ptr<DatabaseOutlet*> alive = alive_;
    ports_.PostToMainThread([alive, lines = std::move(lines), state = std::string(changed ? state : "")] {
        const auto self = alive.lock();
        if (!self || !*self) return;
        for (const std::string& line : lines)
            if ((*self)->ports_.Report) (*self)->ports_.Report(line);
        if (!state.empty() && (*self)->ports_.StateChanged) (*self)->ports_.StateChanged(state);
    });
}

}  // namespace tessaron
