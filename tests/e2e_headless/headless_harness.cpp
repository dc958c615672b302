#include "e2e_headless/headless_harness.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <algorithm>
#include <cerrno>
#include <fstream>
#include <sstream>

#include "config/config_file.h"
#include "fakes/fake_user_prompts.h"

namespace tessaron::e2e {

namespace {

// QProcess wants an application object; the tests need no event loop beyond its waits.
struct QtApplication {
    int argc = 1;
    char name[16] = "test_e2e";
    char* argv[2] = {name, nullptr};
    QCoreApplication app{argc, argv};
};
QtApplication* const qtApplication = new QtApplication;

}  // namespace

PtyPair::PtyPair() {
    termios raw{};
    cfmakeraw(&raw);
    char name[256] = {};
    if (::openpty(&master_, &slave_, name, &raw, nullptr) != 0) {
        master_ = slave_ = -1;
        return;
    }
    slavePath_ = name;
    ::fcntl(master_, F_SETFD, FD_CLOEXEC);
    ::fcntl(slave_, F_SETFD, FD_CLOEXEC);
}

PtyPair::~PtyPair() {
    CloseMaster();
    if (slave_ >= 0) ::close(slave_);
}

void PtyPair::CloseMaster() {
    if (master_ >= 0) ::close(master_);
    master_ = -1;
}

void PtyPair::Unplug() {
    CloseMaster();
    if (slave_ >= 0) ::close(slave_);
    slave_ = -1;
}

bool PtyPair::Write(const std::string& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(master_, bytes.data() + done, bytes.size() - done);
        if (n > 0) {
            done += static_cast<size_t>(n);
        } else if (n < 0 && (errno == EAGAIN || errno == EINTR)) {
            pollfd p{master_, POLLOUT, 0};
            ::poll(&p, 1, 100);
        } else {
            return false;
        }
    }
    return true;
}

size_t PtyPair::WritePaced(const std::string& bytes, double bytesPerSecond, int slackMs) {
    const int flags = ::fcntl(master_, F_GETFL);
    ::fcntl(master_, F_SETFL, flags | O_NONBLOCK);
    QElapsedTimer clock;
    clock.start();
    size_t done = 0;
    size_t dropped = 0;
    qint64 refusedSince = -1;
    while (done < bytes.size()) {
        const auto due =
            std::min(bytes.size(), static_cast<size_t>(clock.nsecsElapsed() * 1e-9 * bytesPerSecond) + 1);
        if (due > done) {
            const ssize_t n = ::write(master_, bytes.data() + done, due - done);
            if (n > 0) {
                done += static_cast<size_t>(n);
                refusedSince = -1;
            } else if (n < 0 && errno != EAGAIN && errno != EINTR) {
                dropped += bytes.size() - done;
                break;
            } else if (refusedSince < 0) {
                refusedSince = clock.elapsed();
            } else if (clock.elapsed() - refusedSince > slackMs) {
                dropped += due - done;  // the line would have lost these
                done = due;
                refusedSince = -1;
            }
        }
        ::usleep(500);
    }
    ::fcntl(master_, F_SETFL, flags);
    return dropped;
}

std::string PtyPair::Read(size_t count, int waitMs) {
    std::string got;
    QDeadlineTimer deadline(waitMs);
    while (got.size() < count && !deadline.hasExpired()) {
        pollfd p{master_, POLLIN, 0};
        if (::poll(&p, 1, static_cast<int>(std::max<qint64>(1, deadline.remainingTime()))) <= 0) continue;
        char buffer[4096];
        const ssize_t n = ::read(master_, buffer, sizeof buffer);
        if (n <= 0) break;
        got.append(buffer, static_cast<size_t>(n));
    }
    return got;
}

Configuration LogToDiskConfiguration(const std::string& logPath) {
    Configuration config;
    config.ComPort = 0;
    config.BaudRate = 11;  // 115200
    config.TransferMode = 2;
    config.LogFileName = logPath;
    // Every run serves its items on the session bus, which the tests running alongside share:
    // a topic of its own keeps each run's bus name free (and its stderr to its own lines).
    static int made = 0;
    config.DdeTopic = "e2e" + std::to_string(::getpid()) + "x" + std::to_string(++made);
    return config;
}

bool SaveConfiguration(Configuration config, const std::string& path) {
    FakeUserPrompts prompts;
    config.ConfigFileName = path;
    return WriteConfigFile(config, ConfigFileEnvironment{prompts});
}

std::string TessaronBinary() { return TESSARON_BINARY_DIR "/src/tessaron"; }

HeadlessProcess::HeadlessProcess(const QTemporaryDir& home) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", home.path());
    env.insert("XDG_CONFIG_HOME", home.path() + "/config");
    env.insert("LC_ALL", "C");
    process_.setProcessEnvironment(env);
    process_.setWorkingDirectory(home.path());
}

void HeadlessProcess::SetEnvironment(const QString& name, const QString& value) {
    QProcessEnvironment env = process_.processEnvironment();
    env.insert(name, value);
    process_.setProcessEnvironment(env);
}

HeadlessProcess::~HeadlessProcess() {
    if (process_.state() != QProcess::NotRunning) {
        process_.kill();
        process_.waitForFinished(5000);
    }
}

bool HeadlessProcess::Start(const std::string& configPath, const std::string& devicePath,
                            const QStringList& extra) {
    process_.start(QString::fromStdString(TessaronBinary()),
                   QStringList{"--headless", QString::fromStdString(configPath), "--port",
                               QString::fromStdString("COM1=" + devicePath)} +
                       extra);
    return process_.waitForStarted(10000);
}

bool HeadlessProcess::Holding(const std::string& devicePath) const {
    const QString fdDir = QString("/proc/%1/fd").arg(process_.processId());
    const QString target = QFileInfo(QString::fromStdString(devicePath)).canonicalFilePath();
    for (const QFileInfo& fd : QDir(fdDir).entryInfoList(QDir::Files | QDir::System))
        if (fd.symLinkTarget() == target) return true;
    return false;
}

bool HeadlessProcess::WaitUntilHolding(const std::string& devicePath, int waitMs) {
    QDeadlineTimer deadline(waitMs);
    while (!deadline.hasExpired() && Running()) {
        if (Holding(devicePath)) return true;
        QThread::msleep(20);
    }
    return false;
}

double HeadlessProcess::CpuSeconds() const {
    std::ifstream stat("/proc/" + std::to_string(process_.processId()) + "/stat");
    std::string line;
    if (!std::getline(stat, line)) return -1;
    // Fields after the command name in parentheses: state is field 3, utime 14, stime 15.
    std::istringstream rest(line.substr(line.rfind(')') + 2));
    std::string field;
    long long utime = 0, stime = 0;
    for (int i = 3; i <= 15 && rest >> field; ++i) {
        if (i == 14) utime = std::stoll(field);
        if (i == 15) stime = std::stoll(field);
    }
    return static_cast<double>(utime + stime) / static_cast<double>(::sysconf(_SC_CLK_TCK));
}

bool HeadlessProcess::Running() const { return process_.state() == QProcess::Running; }

bool HeadlessProcess::Signal(int signalNumber) {
    return ::kill(static_cast<pid_t>(process_.processId()), signalNumber) == 0;
}

int HeadlessProcess::WaitForExit(int waitMs) {
    if (!process_.waitForFinished(waitMs)) return -1;
    return process_.exitStatus() == QProcess::NormalExit ? process_.exitCode() : -1;
}

void HeadlessProcess::WaitForStderr(int waitMs) {
    process_.setReadChannel(QProcess::StandardError);
    process_.waitForReadyRead(waitMs);
}

std::string HeadlessProcess::Stderr() {
    stderr_ += process_.readAllStandardError().toStdString();
    return stderr_;
}

qint64 HeadlessProcess::Pid() const { return process_.processId(); }

std::string FileContents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string WaitForFileSize(const std::string& path, size_t size, int waitMs) {
    QDeadlineTimer deadline(waitMs);
    std::string contents = FileContents(path);
    while (contents.size() < size && !deadline.hasExpired()) {
        QThread::msleep(20);
        contents = FileContents(path);
    }
    return contents;
}

}  // namespace tessaron::e2e
