#include "sway_session.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QStandardPaths>
#include <QTimer>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace tessaron {

void PumpWithHook::ProcessEvents() { QCoreApplication::processEvents(); }

void PumpWithHook::WaitMs(uint32_t ms) {
    if (OnWait) OnWait();
    QEventLoop loop;
    QTimer::singleShot(static_cast<int>(ms), &loop, &QEventLoop::quit);
    loop.exec();
}

uint32_t MonotonicClock::TickCount() {
    using namespace std::chrono;
    return static_cast<uint32_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

LocalDateTime MonotonicClock::Now() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {
        local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec, 0};
}

bool WaitFor(const std::function<bool()>& condition, int limitMs) {
    PumpWithHook pump;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= deadline) return false;
        pump.WaitMs(10);
    }
    return true;
}

std::string WholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

namespace {

constexpr const char* TestUser = "tessaron-test";

bool RunQuietly(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    return p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// The user sway runs as when this process is root; created once (a system user without a
// login or a home of its own).
bool EnsureTestUser(std::string& why) {
    // Test programs start in parallel: another may be creating the user (and holding the lock
    // of the user database) at the same moment.
    for (int attempt = 0; attempt < 10; ++attempt) {
        if (getpwnam(TestUser)) return true;
        if (RunQuietly("useradd", {"--system", "--no-create-home", "--home-dir", "/nonexistent", "--shell",
                                   "/usr/sbin/nologin", TestUser}))
            continue;
        WaitFor([] { return false; }, 300);
    }
    why = std::string("cannot create the user ") + TestUser + " that sway runs as (sway refuses root)";
    return getpwnam(TestUser) != nullptr;
}

}  // namespace

bool SwaySession::Installed() { return !QStandardPaths::findExecutable("sway").isEmpty(); }

bool SwaySession::Start(std::string& why) {
    if (geteuid() == 0) {
        if (!EnsureTestUser(why)) return false;
        user_ = TestUser;
    }
    if (!madeFolder_.Made()) {
        why = "cannot make a folder for the session";
        return false;
    }
    folder_ = madeFolder_.Name();
    if (!user_.empty()) {
        const passwd* pw = getpwnam(user_.c_str());
        if (chown(folder_.c_str(), pw->pw_uid, pw->pw_gid) != 0) {
            why = "cannot give the session's folder to " + user_;
            return false;
        }
    }
    const std::string config = folder_ + "/sway.config";
    std::ofstream(config) << "output HEADLESS-1 resolution 1280x800\n"
                             "xwayland disable\n"
                             "default_border normal\n"
                             "font monospace 10\n"
                             "set $mod Mod4\n"
                             "bindsym $mod+Return exec foot\n"
                             "# A binding of the user's own, which a hot key must not replace.\n"
                             "bindsym Ctrl+Alt+k nop the-users-own\n";
    QProcess* sway = Run("sway", {"-c", QString::fromStdString(config)},
                         {"WLR_BACKENDS=headless", "WLR_RENDERER=pixman", "WLR_LIBINPUT_NO_DEVICES=1"});
    if (!sway) {
        why = "cannot start sway";
        return false;
    }
    const bool up = WaitFor(
        [&] {
            for (const auto& entry : std::filesystem::directory_iterator(folder_)) {
                const std::string name = entry.path().filename().string();
                if (name.rfind("wayland-", 0) == 0 && name.find(".lock") == std::string::npos)
                    display_ = entry.path().string();
                if (name.rfind("sway-ipc.", 0) == 0) ipc_ = entry.path().string();
            }
            return !display_.empty() && !ipc_.empty() && sway->state() == QProcess::Running;
        },
        20000);
    if (!up) {
        why = "sway did not start: " + sway->readAll().toStdString();
        return false;
    }
    ::setenv("WAYLAND_DISPLAY", display_.c_str(), 1);
    ::setenv("SWAYSOCK", ipc_.c_str(), 1);
    if (!WaitFor([&] { return Command("nop"); }, 10000)) {
        why = "sway does not answer on " + ipc_;
        return false;
    }
    return true;
}

SwaySession::~SwaySession() {
    // The programs first, sway last.
    for (auto it = processes_.rbegin(); it != processes_.rend(); ++it) {
        QProcess& p = **it;
        if (p.state() == QProcess::NotRunning) continue;
        p.terminate();
        if (!p.waitForFinished(5000)) {
            p.kill();
            p.waitForFinished(5000);
        }
    }
}

QProcess* SwaySession::Run(const QString& program, const QStringList& args, const QStringList& env) {
    QStringList command = {"env",
                           "-i",
                           "HOME=" + QString::fromStdString(folder_),
                           "XDG_RUNTIME_DIR=" + QString::fromStdString(folder_),
                           "LC_ALL=C.UTF-8",
                           "PATH=" + qEnvironmentVariable("PATH")};
    if (!display_.empty()) command << "WAYLAND_DISPLAY=" + QString::fromStdString(display_);
    command << env << program << args;
    // setpriv executes the program in its place (runuser would stay in between as its
    // parent), so that ending the process ends the program itself.
    if (!user_.empty())
        command = QStringList{"--reuid=" + QString::fromStdString(user_),
                              "--regid=" + QString::fromStdString(user_), "--init-groups"} +
                  command;
    auto process = std::make_unique<QProcess>();
    process->setProcessChannelMode(QProcess::MergedChannels);
    process->start(user_.empty() ? "env" : "setpriv", user_.empty() ? command.mid(1) : command);
    if (!process->waitForStarted(10000)) return nullptr;
    processes_.push_back(std::move(process));
    return processes_.back().get();
}

bool SwaySession::Command(const std::string& command) {
    QProcess p;
    p.start("swaymsg", {"-s", QString::fromStdString(ipc_), QString::fromStdString(command)});
    return p.waitForFinished(10000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

QProcessEnvironment SwaySession::TessaronEnvironment(const std::string& home) const {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("DISPLAY");
    env.remove("QT_QPA_PLATFORM");
    env.insert("WAYLAND_DISPLAY", QString::fromStdString(display_));
    env.insert("SWAYSOCK", QString::fromStdString(ipc_));
    env.insert("HOME", QString::fromStdString(home));
    env.insert("XDG_CONFIG_HOME", QString::fromStdString(home + "/config"));
    const std::string runtime = home + "/runtime";
    std::filesystem::create_directories(runtime);
    ::chmod(runtime.c_str(), 0700);
    env.insert("XDG_RUNTIME_DIR", QString::fromStdString(runtime));
    return env;
}

}  // namespace tessaron
