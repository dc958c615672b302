// Typing speed probe into a real spreadsheet: on a private X server with openbox, types N
// (200) records of the form "<weight>{TAB}g~" with InterCharDelay 0 into gnumeric, one
// keystroke transfer per record as the acquisition does, then saves the sheet with Ctrl+S
// and prints the characters per second until the save was written (the save included). Every
// cell is checked through ssconvert.
// Usage: gnumeric_speed [N]
#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <chrono>
#include <cmath>
#include <cstdio>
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
    const QString blank = folder + "/blank.csv", sheetPath = folder + "/Book1.gnumeric";
    {
        QFile file(blank);
        if (!file.open(QIODevice::WriteOnly)) return 1;
        file.write(" \n");
    }
    if (!Run(env, "ssconvert", {blank, sheetPath})) {
        std::fprintf(stderr, "gnumeric_speed: ssconvert failed (is gnumeric installed?)\n");
        return 1;
    }
    QProcess gnumeric;
    gnumeric.setProcessEnvironment(env);
    gnumeric.start("gnumeric", {"--no-splash", sheetPath});

    Configuration config;
    config.InterCharDelay = 0;
    config.KeyAppSpecified = true;
    config.KeyAppTitle = "Book1";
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
    WindowId sheet = 0;
    WaitUntil(
        [&] {
            for (const WindowId w : windows.TopLevelWindows())
                if (windows.WindowTitle(w).find("Book1") != std::string::npos) sheet = w;
            return sheet != 0 && windows.ForegroundWindow() == sheet;
        },
        30000);
    if (sheet == 0) {
        std::fprintf(stderr, "gnumeric_speed: gnumeric did not open\n");
        return 1;
    }

    FieldTable fields;
    size_t characters = 0;
    char weight[32];
    const QDateTime before = QFileInfo(sheetPath).lastModified();
    const auto start = std::chrono::steady_clock::now();
    for (int i = 1; i <= records; ++i) {
        std::snprintf(weight, sizeof weight, "%.2f", Weight(i));
        fields[1] = Value::Text(weight);
        fields[2] = Value::Text("g");
        characters += std::string(weight).size() + 3;  // the weight, Tab, g, Enter
        transfer->TransferRecord(fields);
    }
    const double injected = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    X11KeyboardInjector& keyboard = transfer->Keyboard();
    keyboard.KeyDown(17);
    keyboard.KeyDown('S');
    keyboard.KeyUp('S');
    keyboard.KeyUp(17);
    keyboard.Flush();
    const bool saved = WaitUntil([&] { return QFileInfo(sheetPath).lastModified() != before; }, 120000);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    WaitUntil([] { return false; }, 500);

    const QString csv = folder + "/out.csv";
    bool exact = saved && Run(env, "ssconvert", {sheetPath, csv});
    std::istringstream rows(ReadWholeFile(csv.toStdString()));
    std::string row;
    int count = 0;
    while (exact && std::getline(rows, row)) {
        ++count;
        const size_t comma = row.find(',');
        exact = comma != std::string::npos && row.substr(comma) == ",g" &&
                std::fabs(std::strtod(row.substr(0, comma).c_str(), nullptr) - Weight(count)) < 1e-9;
    }
    exact = exact && count == records;
    std::printf("gnumeric, %d records, %zu characters, InterCharDelay 0:\n", records, characters);
    std::printf("  tessaron: %6.0f chars/s (%.3f s until saved, %.3f s injecting), %s\n",
                characters / seconds, seconds, injected, exact ? "exact" : "MISMATCH");
    gnumeric.kill();
    gnumeric.waitForFinished(5000);
    return exact ? 0 : 1;
}
