#include "x_session.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/x11/x11_connection.h"
#include "platform/x11/x11_window_system.h"

// Xlib after Qt: its macros break Qt's headers.
#include <X11/Xlib.h>

extern char** environ;

namespace tessaron {

void QtEventPump::ProcessEvents() { QCoreApplication::processEvents(); }

void QtEventPump::WaitMs(uint32_t ms) {
    if (OnWait) OnWait();
    QEventLoop loop;
    QTimer::singleShot(static_cast<int>(ms), &loop, &QEventLoop::quit);
    loop.exec();
}

uint32_t SteadyClock::TickCount() {
    using namespace std::chrono;
    return static_cast<uint32_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

LocalDateTime SteadyClock::Now() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {
        local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec, 0};
}

bool WaitUntil(const std::function<bool()>& condition, int limitMs) {
    QtEventPump pump;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= deadline) return false;
        pump.WaitMs(10);
    }
    return true;
}

std::string ReadWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

namespace {

int Spawn(const std::vector<std::string>& args, const posix_spawn_file_actions_t* actions) {
    std::vector<char*> argv;
    argv.reserve(args.size() + 1);
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[0], actions, nullptr, argv.data(), environ) != 0) return 0;
    return pid;
}

// Maps a window of our own until the window manager has framed and shown it, then destroys it.
// openbox announces itself on the root window before its event loop runs, and a window mapped
// in between is never managed: its map request is lost, so the map is asked for again.
bool WindowManagerFramesNewWindows(X11Connection& x, int limitMs) {
    using namespace std::chrono;
    Display* display = x.Dpy();
    const Window probe = XCreateSimpleWindow(display, x.Root(), 0, 0, 16, 16, 0, 0, 0);
    XSelectInput(display, probe, StructureNotifyMask);
    bool framed = false, shown = false;
    const auto deadline = steady_clock::now() + milliseconds(limitMs);
    auto nextMap = steady_clock::now();
    while (!(framed && shown) && steady_clock::now() < deadline) {
        if (!framed && steady_clock::now() >= nextMap) {
            XMapWindow(display, probe);
            XFlush(display);
            nextMap = steady_clock::now() + milliseconds(250);
        }
        pollfd readable{ConnectionNumber(display), POLLIN, 0};
        poll(&readable, 1, 10);
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.xany.window != probe) continue;
            if (event.type == ReparentNotify) framed = event.xreparent.parent != x.Root();
            if (event.type == MapNotify) shown = true;
        }
    }
    XDestroyWindow(display, probe);
    XSync(display, False);
    return framed && shown;
}

}  // namespace

XSession::~XSession() {
    for (auto it = pids_.rbegin(); it != pids_.rend(); ++it) {
        kill(*it, SIGTERM);
        waitpid(*it, nullptr, 0);
    }
}

bool XSession::Start(std::string& why) {
    if (!folder_.Made()) {
        why = "cannot make a temporary folder";
        return false;
    }

    int ends[2];
    if (pipe(ends) != 0) {
        why = "pipe failed";
        return false;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, ends[0]);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    const int pid = Spawn(
        {"Xvfb", "-displayfd", std::to_string(ends[1]), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"},
        &actions);
    posix_spawn_file_actions_destroy(&actions);
    close(ends[1]);
    if (pid == 0) {
        close(ends[0]);
        why = "Xvfb is not installed";
        return false;
    }
    pids_.push_back(pid);

    // Xvfb writes its display number once it accepts connections.
    std::string number;
    pollfd ready{ends[0], POLLIN, 0};
    while (number.find('\n') == std::string::npos && poll(&ready, 1, 20000) > 0) {
        char buffer[32];
        const ssize_t n = read(ends[0], buffer, sizeof buffer);
        if (n <= 0) break;
        number.append(buffer, static_cast<size_t>(n));
    }
    close(ends[0]);
    if (number.empty() || number.find('\n') == std::string::npos) {
        why = "Xvfb did not start";
        return false;
    }
    number.erase(number.find('\n'));
    setenv("DISPLAY", (":" + number).c_str(), 1);
    return true;
}

bool XSession::StartWindowManager(std::string& why) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    const int pid = Spawn({"openbox", "--sm-disable"}, &actions);
    posix_spawn_file_actions_destroy(&actions);
    if (pid == 0) {
        why = "openbox is not installed (apt-get install openbox)";
        return false;
    }
    pids_.push_back(pid);
    std::string error;
    auto connection = X11Connection::Open(error);
    if (!connection) {
        why = error;
        return false;
    }
    X11WindowSystem windows(*connection);
    if (!WaitUntil([&] { return windows.Supports("_NET_ACTIVE_WINDOW"); }, 20000)) {
        why = "openbox did not take over the screen";
        return false;
    }
    if (!WindowManagerFramesNewWindows(*connection, 20000)) {
        why = "openbox does not frame new windows";
        return false;
    }
    return true;
}

ActiveWindowLog::ActiveWindowLog() {
    std::string error;
    connection_ = X11Connection::Open(error);
    if (!connection_) return;
    XSelectInput(connection_->Dpy(), connection_->Root(), PropertyChangeMask);
    XSync(connection_->Dpy(), False);
}

ActiveWindowLog::~ActiveWindowLog() = default;

int ActiveWindowLog::Changes() {
    if (!connection_) return 0;
    Display* display = connection_->Dpy();
    XSync(display, False);
    const unsigned long active = connection_->Atom("_NET_ACTIVE_WINDOW");
    while (XPending(display) > 0) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == PropertyNotify && event.xproperty.atom == active) ++changes_;
    }
    return changes_;
}

void ActiveWindowLog::Reset() {
    Changes();
    changes_ = 0;
}

TargetWindow::TargetWindow(const std::string& title, const std::string& outPath, bool minimized, bool light,
                           const std::string& grabWhen)
    : process_(std::make_unique<QProcess>()), outPath_(outPath) {
    QStringList args{"--title", QString::fromStdString(title), "--out", QString::fromStdString(outPath)};
    if (minimized) args << "--minimized";
    if (light) args << "--light";
    if (!grabWhen.empty()) args << "--grab-when" << QString::fromStdString(grabWhen);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "xcb");
    process_->setProcessEnvironment(env);
    process_->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process_->start(KEYS_TARGET, args);
    started_ = process_->waitForStarted(10000) &&
               WaitUntil([&] { return std::filesystem::exists(outPath_); }, 20000);
}

TargetWindow::~TargetWindow() {
    process_->kill();
    process_->waitForFinished(5000);
}

bool TargetWindow::WaitForText(const std::string& utf8, int limitMs) const {
    return WaitUntil([&] { return Text() == utf8; }, limitMs);
}

}  // namespace tessaron
