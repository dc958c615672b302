// Typing speed probe into a real spreadsheet: on a private X server with openbox, types N
// (200) records of the form "<weight>{TAB}g~" with InterCharDelay 0 into gnumeric, one
// keystroke transfer per record as the acquisition does, then saves the sheet with Ctrl+S
// and prints the characters per second until the save was written (the save included). In the
// same run the same text goes into a fresh sheet by one `xdotool type --delay 0` (Tab and
// carriage return in its text), saved the same way. Every cell of both sheets is checked through
// ssconvert.
// Usage: gnumeric_speed [N]
#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <sstream>
#include <string>

#include "fakes/fake_user_prompts.h"
#include "platform/x11/x11_keyboard.h"
#include "platform/x11/x11_keystrokes.h"
#include "platform/x11/x11_window_system.h"
#include "x_session.h"

using namespace tessaron;

namespace {

bool Run(const QProcessEnvironment& env, const QString& program, const QStringList& args) {
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(program, args);
    return process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}

double Weight(int i) { return 1.01 * i; }

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int records = argc > 1 ? std::atoi(argv[1]) : 200;
    XSession session;
    std::string why;
    if (!session.Start(why) || !session.StartWindowManager(why)) {
        std::fprintf(stderr, "gnumeric_speed: %s\n", why.c_str());
        return 1;
    }
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    const QString folder = QString::fromStdString(session.Folder());
    env.insert("HOME", folder);
    env.insert("LC_ALL", "C.UTF-8");
    env.insert("NO_AT_BRIDGE", "1");
    env.insert("GSETTINGS_BACKEND", "memory");
    const QString blank = folder + "/blank.csv";
    {
        QFile file(blank);
        if (!file.open(QIODevice::WriteOnly)) return 1;
        file.write(" \n");
    }

    Configuration config;
    config.InterCharDelay = 0;
    config.KeyAppSpecified = true;
    config.NumFields = 2;
    config.FieldPostamble[1] = "{TAB}";
    config.FieldPostamble[2] = "~";
    SteadyClock clock;
    QtEventPump pump;
    FakeUserPrompts prompts;
    auto transfer = MakeX11KeystrokeTransfer(config, clock, pump, &prompts, why);
    if (!transfer) {
        std::fprintf(stderr, "gnumeric_speed: %s\n", why.c_str());
        return 1;
    }
    X11WindowSystem& windows = transfer->Windows();
    X11KeyboardInjector& keyboard = transfer->Keyboard();
    std::printf("gnumeric, %d records, InterCharDelay 0:\n", records);

    // Types every record into a fresh sheet `book` with `typeRecord` (weight, "g"), then
    // `typeRest` (the records' text kept by typeRecord), saves it and checks every cell; the
    // characters per second until the save was written.
    auto measure = [&](const QString& book, const char* who,
                       const std::function<void(const std::string& weight)>& typeRecord,
                       const std::function<void()>& typeRest) {
        const QString sheetPath = folder + "/" + book + ".gnumeric";
        if (!Run(env, "ssconvert", {blank, sheetPath})) {
            std::fprintf(stderr, "gnumeric_speed: ssconvert failed (is gnumeric installed?)\n");
            return false;
        }
        QProcess gnumeric;
        gnumeric.setProcessEnvironment(env);
        gnumeric.start("gnumeric", {"--no-splash", sheetPath});
        WindowId sheet = 0;
        WaitUntil(
            [&] {
                for (const WindowId w : windows.TopLevelWindows())
                    if (windows.WindowTitle(w).find(book.toStdString()) != std::string::npos) sheet = w;
                return sheet != 0 && windows.ForegroundWindow() == sheet;
            },
            30000);
        if (sheet == 0) {
            std::fprintf(stderr, "gnumeric_speed: gnumeric did not open\n");
            return false;
        }
        size_t characters = 0;
        char weight[32];
        const QDateTime before = QFileInfo(sheetPath).lastModified();
        const auto start = std::chrono::steady_clock::now();
        for (int i = 1; i <= records; ++i) {
            std::snprintf(weight, sizeof weight, "%.2f", Weight(i));
            characters += std::string(weight).size() + 3;  // the weight, Tab, g, Enter
            typeRecord(weight);
        }
        typeRest();
        const double injected =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        keyboard.KeyDown(17);
        keyboard.KeyDown('S');
        keyboard.KeyUp('S');
        keyboard.KeyUp(17);
        keyboard.Flush();
        const bool saved = WaitUntil([&] { return QFileInfo(sheetPath).lastModified() != before; }, 120000);
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        WaitUntil([] { return false; }, 500);

        const QString csv = folder + "/" + book + ".csv";
        bool exact = saved && Run(env, "ssconvert", {sheetPath, csv});
        const std::string sheetText = ReadWholeFile(csv.toStdString());
        std::istringstream rows(sheetText);
        std::string row;
        int count = 0;
        while (exact && std::getline(rows, row)) {
            ++count;
            const size_t comma = row.find(',');
            exact = comma != std::string::npos && row.substr(comma) == ",g" &&
                    std::fabs(std::strtod(row.substr(0, comma).c_str(), nullptr) - Weight(count)) < 1e-9;
        }
        exact = exact && count == records;
        if (!exact)
            std::fprintf(stderr, "gnumeric_speed: %s holds:\n%.400s\n", book.toUtf8().constData(),
                         sheetText.c_str());
        std::printf("  %-24s %6.0f chars/s (%zu characters, %.3f s until saved, %.3f s injecting), %s\n", who,
                    characters / seconds, characters, seconds, injected, exact ? "exact" : "MISMATCH");
        std::fflush(stdout);
        gnumeric.kill();
        gnumeric.waitForFinished(5000);
        return exact;
    };

    config.KeyAppTitle = "Book1";
    FieldTable fields;
    const bool ours = measure(
        "Book1", "tessaron:",
        [&](const std::string& weight) {
            fields[1] = Value::Text(weight);
            fields[2] = Value::Text("g");
            transfer->TransferRecord(fields);
        },
        [] {});
    std::string text;
    const bool theirs = measure(
        "Book2", "xdotool type --delay 0:", [&](const std::string& weight) { text += weight + "\tg\r"; },
        [&] {
            QProcess xdotool;
            xdotool.start("xdotool", {"type", "--delay", "0", QString::fromStdString(text)});
            xdotool.waitForFinished(300000);
        });
    return ours && theirs ? 0 : 1;
}
