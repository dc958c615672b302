// tessaron-instrument: a simulated serial instrument on a pseudo terminal, for trying out
// Tessaron without hardware and for end-to-end tests.
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
#include <iterator>
#include <string>

#include "options.h"
#include "player.h"
#include "pty_port.h"
#include "received_lines.h"
#include "text_escapes.h"

namespace {

volatile std::sig_atomic_t stopRequested = 0;

void OnSignal(int) { stopRequested = 1; }

int64_t NowMs() {
    timespec t{};
    ::clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<int64_t>(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}

void Print(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) std::printf("received: %s\n", instrument::Escape(line).c_str());
    if (!lines.empty()) std::fflush(stdout);
}

// After the last reading: wait until the listener has read it, then a little longer for its
// replies, but never forever.
constexpr int64_t ReplyWaitMs = 500;
constexpr int64_t FinishLimitMs = 5000;
constexpr size_t OutgoingLimit = 1 << 20;

}  // namespace

int main(int argc, char** argv) {
    using namespace instrument;
    Options options;
    std::string error;
    if (!ParseOptions(argc, argv, options, error)) {
        std::fprintf(stderr, "tessaron-instrument: %s; try --help\n", error.c_str());
        return 2;
    }
    if (options.Help || options.Version) {
        if (options.Help)
            std::fputs(UsageText, stdout);
        else
            std::printf("tessaron-instrument (Tessaron) %s\n", TESSARON_VERSION);
        return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
    }

    std::string fileData;
    if (options.Mode == Play::File) {
        std::ifstream in(options.FilePath, std::ios::binary);
        if (!in) {
            std::fprintf(stderr, "tessaron-instrument: cannot read %s: %s\n", options.FilePath.c_str(),
                         std::strerror(errno));
            return 1;
        }
        // The stream library reports a failed read (a folder, an I/O error) by throwing.
        try {
            fileData.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        } catch (const std::ios_base::failure&) {
            std::fprintf(stderr, "tessaron-instrument: cannot read %s: %s\n", options.FilePath.c_str(),
                         std::strerror(errno));
            return 1;
        }
    }

    // INT and TERM are let through only while waiting, so none is missed between checks.
    sigset_t blocked, waiting;
    sigemptyset(&blocked);
    sigaddset(&blocked, SIGINT);
    sigaddset(&blocked, SIGTERM);
    sigprocmask(SIG_BLOCK, &blocked, &waiting);
    sigdelset(&waiting, SIGINT);
    sigdelset(&waiting, SIGTERM);
    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
    std::signal(SIGPIPE, SIG_IGN);

    PtyPort port;
    if (!port.Open(error)) {
        std::fprintf(stderr, "tessaron-instrument: %s\n", error.c_str());
        return 1;
    }
    std::printf("%s\n", port.Path().c_str());
    std::fflush(stdout);

    Player player(options, std::move(fileData));
    ReceivedLines received;
    std::string outgoing;
    bool connected = false;
    int64_t finishedAt = -1;
    int64_t drainedAt = -1;

    while (!stopRequested) {
        port.HandleWatchEvents();
        const int64_t now = NowMs();
        if (port.Connected() != connected) {
            connected = port.Connected();
            if (connected)
                player.Resume(now);
            else
                outgoing.clear();  // nobody listens: the line loses it
        }
        if (connected) {
            outgoing += player.Due(now);
            if (outgoing.size() > OutgoingLimit) outgoing.erase(0, outgoing.size() - OutgoingLimit);
        }
        if (!outgoing.empty()) {
            const ssize_t n = ::write(port.MasterFd(), outgoing.data(), outgoing.size());
            if (n > 0) outgoing.erase(0, static_cast<size_t>(n));
        }
        Print(received.Expire(now));

        if (player.Finished() && outgoing.empty()) {
            if (finishedAt < 0) finishedAt = now;
            if (drainedAt < 0 && port.Unread() == 0) drainedAt = now;
            if ((drainedAt >= 0 && now - drainedAt >= ReplyWaitMs) || now - finishedAt >= FinishLimitMs)
                break;
        }

        int64_t wake = -1;
        auto sooner = [&](int64_t at) {
            if (at >= 0) wake = wake < 0 ? at : std::min(wake, at);
        };
        if (connected) sooner(player.NextDueMs());
        sooner(received.DeadlineMs());
        if (!outgoing.empty() || player.Finished()) sooner(now + 20);

        pollfd fds[2] = {{port.MasterFd(), POLLIN, 0}, {port.WatchFd(), POLLIN, 0}};
        timespec timeout{};
        timespec* timeoutPtr = nullptr;
        if (wake >= 0) {
            const int64_t ms = std::max<int64_t>(0, wake - now);
            timeout.tv_sec = static_cast<time_t>(ms / 1000);
            timeout.tv_nsec = static_cast<long>(ms % 1000) * 1000000;
            timeoutPtr = &timeout;
        }
        const int ready = ::ppoll(fds, port.WatchFd() >= 0 ? 2 : 1, timeoutPtr, &waiting);
        if (ready <= 0) continue;

        if (fds[0].revents & POLLIN) {
            char buffer[4096];
            ssize_t n;
            while ((n = ::read(port.MasterFd(), buffer, sizeof buffer)) > 0)
                Print(received.Add(std::string(buffer, static_cast<size_t>(n)), NowMs()));
        } else if (fds[0].revents & (POLLHUP | POLLERR)) {
            ::usleep(20000);  // cannot happen while the slave is held; never spin on it
        }
    }
    Print(received.Flush());
    return 0;
}
