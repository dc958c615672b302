#include "transfer/held_log.h"

#include <algorithm>
#include <utility>

namespace tessaron {

HeldLog::HeldLog(std::function<void(const std::string&)> report, std::function<void()> giveUp,
                 size_t maxHeldBytes)
    : report_(std::move(report)), giveUp_(std::move(giveUp)), maxHeld_(maxHeldBytes) {}

HeldLog::HeldLog(Question ask, std::function<void()> cancelled, std::function<void()> recovered,
                 size_t maxHeldBytes)
    : maxHeld_(maxHeldBytes),
      ask_(std::move(ask)),
      cancelled_(std::move(cancelled)),
      recovered_(std::move(recovered)) {}

void HeldLog::WriteAsking(LogSink& sink, const std::string& fileName) {
    // An answer given at once (nobody waits) is acted on here; one given later by the next write.
    while (!asking_ && !held_.empty()) {
        const auto error = WriteHeld(sink, fileName);
        if (!error) {
            if (std::exchange(failing_, false) && recovered_) recovered_();
            return;
        }
        failing_ = true;
        asking_ = true;
        std::weak_ptr<HeldLog*> self = self_;
        ask_(*error, [self](bool retry) {
            if (auto log = self.lock()) (*log)->Answered(retry);
        });
    }
}

void HeldLog::Answered(bool retry) {
    if (!asking_) return;
    asking_ = false;
    if (retry) return;
    held_.clear();
    failing_ = false;
    if (cancelled_) cancelled_();
}

std::optional<std::string> HeldLog::WriteHeld(LogSink& sink, const std::string& fileName) {
    if (auto error = sink.Open(fileName)) {
        sink.Close();
        return error;
    }
    size_t done = 0;
    std::optional<std::string> error;
    while (done < held_.size()) {
        size_t written = 0;
        error = sink.Write(std::string_view(held_).substr(done), written);
        done += std::min(written, held_.size() - done);
        if (error) break;
    }
    sink.Close();
    held_.erase(0, done);
    return error;
}

void HeldLog::Write(LogSink& sink, const std::string& fileName, std::string_view text, size_t records,
                    uint32_t now) {
    if (gaveUp_) return;
    if (!text.empty()) {
        if (held_.size() + text.size() > maxHeld_) {
            dropped_ += records;
        } else {
            held_.append(text);
        }
    }
    if (ask_) {
        WriteAsking(sink, fileName);
        return;
    }
    if (held_.empty()) return;
    // While failing, the file is tried once per RetryMs; new records wait behind the held ones.
    if (failing_ && now - lastTry_ < RetryMs) return;
    lastTry_ = now;
    const auto error = WriteHeld(sink, fileName);
    if (!error) {
        if (failing_) {
            failing_ = false;
            std::string line = "writing to " + fileName + " again; the records held meanwhile are written";
            if (dropped_ > droppedReported_)
                line += " (" + std::to_string(dropped_ - droppedReported_) +
                        " records dropped beyond the memory bound)";
            droppedReported_ = dropped_;
            report_(line);
        }
        return;
    }
    if (giveUp_) {
        gaveUp_ = true;
        report_("cannot write to " + fileName + " (" + *error + "); ending");
        giveUp_();
        return;
    }
    if (!failing_) {
        failing_ = true;
        report_("cannot write to " + fileName + " (" + *error +
                "); records are held in memory and the file is tried again every second");
    }
}

}  // namespace tessaron
