// Helpers for tests on the real session bus: waiting with the event loop running, running
// gdbus as a child process, names unique to this test process.
#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDeadlineTimer>
#include <QProcess>
#include <QStringList>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "transfer/dde/data_exchange.h"

namespace tessaron {

// A stand-in target program: keeps the commands it is asked to execute.
struct ExecuteTarget : DataExchangeProvider {
    std::vector<std::string> Executed;
    std::optional<std::string> RequestItem(const std::string&) override { return std::nullopt; }
    std::vector<std::string> ItemNames() override { return {}; }
    bool ExecuteCommand(const std::string& c) override {
        Executed.push_back(c);
        return true;
    }
};

inline bool SessionBusPresent() { return QDBusConnection::sessionBus().isConnected(); }

// Processes events until the condition holds or about `ms` have passed.
inline bool WaitFor(const std::function<bool()>& condition, int ms = 10000) {
    QDeadlineTimer deadline(ms);
    while (!condition()) {
        if (deadline.hasExpired()) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

struct ProcessResult {
    int ExitCode = -1;
    std::string Out, Err;
};

// Runs a program to its end while this process keeps answering on the bus.
inline ProcessResult RunChild(const QString& program, const QStringList& args) {
    QProcess process;
    process.start(program, args);
    ProcessResult result;
    if (!process.waitForStarted(10000)) return result;
    WaitFor([&] { return process.state() == QProcess::NotRunning || process.waitForFinished(1); }, 30000);
    result.ExitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.Out = process.readAllStandardOutput().toStdString();
    result.Err = process.readAllStandardError().toStdString();
    return result;
}

inline ProcessResult GdbusCall(const std::string& busName, const std::string& method,
                               const QStringList& args) {
    QStringList all{"call",          "--session",
                    "--dest",        QString::fromStdString(busName),
                    "--object-path", "/org/tessaron/dde",
                    "--method",      QString::fromStdString("org.tessaron.DataExchange1." + method)};
    all << args;
    return RunChild("gdbus", all);
}

// A topic no other test process uses at the same time.
inline std::string UniqueTopic(const std::string& stem) {
    return stem + "P" + std::to_string(QCoreApplication::applicationPid());
}

#define REQUIRE_SESSION_BUS() \
    if (!SessionBusPresent()) GTEST_SKIP() << "no session bus (run inside dbus-run-session)"

}  // namespace tessaron
