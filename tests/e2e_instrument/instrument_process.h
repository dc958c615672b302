// tessaron-instrument as a child process: its first stdout line (the device path), the rest
// of its output, and its end.
#pragma once

#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <string>
#include <vector>

extern char** environ;

namespace tessaron {

class InstrumentProcess {
public:
    explicit InstrumentProcess(std::vector<std::string> args) {
        int out[2];
        if (::pipe(out) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDERR_FILENO);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        args.insert(args.begin(), TESSARON_INSTRUMENT);
        std::vector<char*> argv;
        argv.reserve(args.size() + 1);
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        if (posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        ::close(out[1]);
        out_ = out[0];
    }
    ~InstrumentProcess() {
        if (pid_ > 0 && !exited_) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
        if (out_ >= 0) ::close(out_);
    }

    // The next whole line of output (without its newline); empty after 10 s without one.
    std::string ReadLine() {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (true) {
            const size_t end = output_.find('\n', taken_);
            if (end != std::string::npos) {
                std::string line = output_.substr(taken_, end - taken_);
                taken_ = end + 1;
                return line;
            }
            if (std::chrono::steady_clock::now() > deadline || !ReadSome(100)) return {};
        }
    }

    // Waits (up to 10 s) for the process to end; its exit status, or -1 when it did not
    // end normally.
    int Wait() {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        int status = 0;
        while (std::chrono::steady_clock::now() < deadline) {
            ReadSome(20);
            const pid_t done = ::waitpid(pid_, &status, WNOHANG);
            if (done == pid_) {
                exited_ = true;
                while (ReadSome(0)) {
                }
                return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            }
        }
        return -1;
    }

    void Signal(int signal) const { ::kill(pid_, signal); }
    bool Started() const { return pid_ > 0; }
    // Everything printed so far.
    const std::string& Output() const { return output_; }

private:
    bool ReadSome(int waitMs) {
        pollfd p{out_, POLLIN, 0};
        if (::poll(&p, 1, waitMs) <= 0) return false;
        char buffer[4096];
        const ssize_t n = ::read(out_, buffer, sizeof buffer);
        if (n <= 0) return false;
        output_.append(buffer, static_cast<size_t>(n));
        return true;
    }

    pid_t pid_ = -1;
    int out_ = -1;
    bool exited_ = false;
    std::string output_;
    size_t taken_ = 0;
};

}  // namespace tessaron
