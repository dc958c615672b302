// The desktop program started as a user starts it: `tessaron FILE --port COM1=DEVICE` (the
// file is activated at once in Normal Mode), on the test's X display, with a home of its own.
#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <functional>
#include <string>

#include "e2e_headless/headless_harness.h"
#include "x_session.h"

namespace tessaron {

class DesktopProcess {
public:
    // `edit` changes the environment the program gets.
    explicit DesktopProcess(const QTemporaryDir& home,
                            const std::function<void(QProcessEnvironment&)>& edit = {}) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", home.path());
        env.insert("XDG_CONFIG_HOME", home.path() + "/config");
        env.insert("QT_QPA_PLATFORM", "xcb");
        env.insert("LC_ALL", "C");
        if (edit) edit(env);
        process_.setProcessEnvironment(env);
        process_.setWorkingDirectory(home.path());
    }
    ~DesktopProcess() {
        if (process_.state() != QProcess::NotRunning) {
            process_.terminate();
            if (!process_.waitForFinished(5000)) process_.kill();
            process_.waitForFinished(5000);
        }
    }
    bool Start(const std::string& configPath, const std::string& device) {
        process_.start(
            QString::fromStdString(e2e::TessaronBinary()),
            {QString::fromStdString(configPath), "--port", QString::fromStdString("COM1=" + device)});
        return process_.waitForStarted(10000);
    }
    bool Running() const { return process_.state() != QProcess::NotRunning; }
    // The exit status once it has ended within `waitMs`; -1 otherwise.
    int WaitForExit(int waitMs) {
        if (!process_.waitForFinished(waitMs) || process_.exitStatus() != QProcess::NormalExit) return -1;
        return process_.exitCode();
    }
    // Everything written to standard error so far.
    std::string Stderr() {
        stderr_ += process_.readAllStandardError().toStdString();
        return stderr_;
    }
    bool WaitForStderr(const std::string& text, int limitMs) {
        return WaitUntil([&] { return Stderr().find(text) != std::string::npos; }, limitMs);
    }

private:
    QProcess process_;
    std::string stderr_;
};

}  // namespace tessaron
