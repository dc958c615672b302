// Typing speed probe on a private headless sway, Tessaron against `wtype` in the same run:
// N (2000) characters of mixed-case text and digits in lines of 79 into a foot terminal
// running `cat > FILE` (the rate until every line arrived), and N records "<weight>{TAB}g~"
// into a native Wayland gnumeric (the rate until Ctrl+S has written the sheet, the save
// included). Every character and cell of every run is checked.
// Usage: wayland_speed [CHARACTERS [RECORDS]]
#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <random>
#include <sstream>
#include <string>

#include "fakes/fake_user_prompts.h"
#include "platform/wayland/wayland_keyboard.h"
#include "platform/wayland/wayland_keystrokes.h"
#include "platform/wayland/wayland_window_system.h"
#include "sway_session.h"

using namespace tessaron;

namespace {

using Clock = std::chrono::steady_clock;

double Since(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

WindowId Titled(WaylandWindowSystem& windows, const std::string& part) {
    for (const WindowId w : windows.TopLevelWindows())
        if (windows.WindowTitle(w).find(part) != std::string::npos) return w;
    return 0;
}

bool Focus(WaylandWindowSystem& windows, WindowId window) {
    windows.Activate(window);
    return WaitFor([&] { return windows.HasKeyboardFocus(window); }, 10000);
}

void Report(const char* who, size_t characters, double seconds, bool exact) {
    std::printf("  %-8s %7.0f chars/s (%.3f s), %s\n", who, characters / seconds, seconds,
                exact ? "exact" : "MISMATCH");
}

// One foot recorder each for Tessaron and wtype.
bool MeasureFoot(SwaySession& session, WaylandKeystrokeTransfer& transfer, Configuration& config, int count) {
    std::mt19937 random(4242);
    const std::string alphabet = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::vector<std::string> lines;
    std::string expected;
    for (int left = count; left > 0; left -= 80) {
        std::string line;
        for (int i = 0; i < std::min(left, 80) - 1; ++i) line += alphabet[random() % alphabet.size()];
        lines.push_back(line);
        expected += line + "\n";
    }
    bool ok = true;
    std::printf("foot (cat > FILE), %zu characters in %zu lines:\n", expected.size(), lines.size());
    for (const char* who : {"tessaron", "wtype"}) {
        const std::string title = std::string("Speed ") + who;
        const std::string out = session.Folder() + "/" + who;
        session.Run("foot", {"--title", QString::fromStdString(title), "sh", "-c",
                             QString::fromStdString("exec cat > '" + out + "'")});
        WindowId window = 0;
        WaitFor([&] { return (window = Titled(transfer.Windows(), title)) != 0; }, 20000);
        if (!window || !Focus(transfer.Windows(), window)) return false;
        FieldTable fields;
        const auto start = Clock::now();
        if (std::string(who) == "tessaron") {
            config.KeyAppTitle = title;
            for (const std::string& line : lines) {
                fields[1] = Value::Text(line + "~");
                transfer.TransferRecord(fields);
            }
        } else {
            QStringList args;
            for (const std::string& line : lines)
                args << QString::fromStdString(line) << "-k"
                     << "Return";
            if (QProcess* wtype = session.Run("wtype", args)) wtype->waitForFinished(300000);
        }
        const bool exact = WaitFor([&] { return WholeFile(out) == expected; }, 60000);
        Report(who, expected.size(), Since(start), exact);
        if (!exact) std::printf("    received %zu of %zu bytes\n", WholeFile(out).size(), expected.size());
        ok = ok && (exact || std::string(who) == "wtype");
    }
    return ok;
}

bool Convert(const QString& from, const QString& to) {
    QProcess p;
    p.start("ssconvert", {from, to});
    return p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

bool MeasureGnumeric(SwaySession& session, WaylandKeystrokeTransfer& transfer, Configuration& config,
                     int records) {
    std::printf("gnumeric (GDK_BACKEND=wayland), %d records \"<weight>{TAB}g~\", the save included:\n",
                records);
    std::vector<std::string> weights;
    size_t characters = 0;
    char weight[32];
    for (int i = 1; i <= records; ++i) {
        std::snprintf(weight, sizeof weight, "%.2f", 1.01 * i);
        weights.push_back(weight);
        characters += weights.back().size() + 3;
    }
    bool ok = true;
    for (const char* who : {"tessaron", "wtype"}) {
        const QString folder = QString::fromStdString(session.Folder());
        const QString sheet = folder + "/" + who + ".gnumeric";
        QFile blank(folder + "/blank.csv");
        if (!blank.open(QIODevice::WriteOnly)) return false;
        blank.write(" \n");
        blank.close();
        if (!Convert(folder + "/blank.csv", sheet)) return false;
        QFile::setPermissions(sheet,
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther | QFile::WriteOther);
        QProcess* gnumeric =
            session.Run("gnumeric", {"--no-splash", sheet},
                        {"GDK_BACKEND=wayland", "NO_AT_BRIDGE=1", "GSETTINGS_BACKEND=memory"});
        WindowId window = 0;
        WaitFor([&] { return (window = Titled(transfer.Windows(), std::string(who) + ".gnumeric")) != 0; },
                30000);
        if (!window || !Focus(transfer.Windows(), window)) return false;
        const QDateTime before = QFileInfo(sheet).lastModified();
        const auto start = Clock::now();
        if (std::string(who) == "tessaron") {
            config.KeyAppTitle = std::string(who) + ".gnumeric";
            config.NumFields = 2;
            config.FieldPostamble[1] = "{TAB}";
            config.FieldPostamble[2] = "~";
            FieldTable fields;
            for (const std::string& w : weights) {
                fields[1] = Value::Text(w);
                fields[2] = Value::Text("g");
                transfer.TransferRecord(fields);
            }
            WaylandKeyboardInjector& keys = transfer.Keyboard();
            keys.KeyDown(17);
            keys.KeyDown('S');
            keys.KeyUp('S');
            keys.KeyUp(17);
            keys.Flush();
        } else {
            QStringList args;
            for (const std::string& w : weights)
                args << QString::fromStdString(w) << "-k"
                     << "Tab"
                     << "g"
                     << "-k"
                     << "Return";
            // GTK ignores the highest keycode of wtype's keymap for Ctrl+S: one more key above it.
            args << "-M"
                 << "ctrl"
                 << "s"
                 << "-m"
                 << "ctrl"
                 << "-k"
                 << "Shift_L";
            if (QProcess* wtype = session.Run("wtype", args)) wtype->waitForFinished(300000);
        }
        const bool saved = WaitFor([&] { return QFileInfo(sheet).lastModified() != before; }, 60000);
        if (!saved)
            std::printf("    %s: gnumeric did not save (%s)\n", who,
                        gnumeric->state() == QProcess::NotRunning
                            ? ("it ended: " + gnumeric->readAll().right(300).toStdString()).c_str()
                            : "it runs");
        const double seconds = Since(start);
        WaitFor([] { return false; }, 500);
        const QString csv = folder + "/" + who + ".csv";
        bool exact = saved && Convert(sheet, csv);
        std::istringstream rows(WholeFile(csv.toStdString()));
        int count = 0;
        for (std::string row; exact && std::getline(rows, row);) {
            ++count;
            const size_t comma = row.find(',');
            exact = count <= records && comma != std::string::npos && row.substr(comma) == ",g" &&
                    std::fabs(std::strtod(row.substr(0, comma).c_str(), nullptr) - 1.01 * count) < 1e-9;
        }
        exact = exact && count == records;
        Report(who, characters, seconds, exact);
        ok = ok && (exact || std::string(who) == "wtype");
        gnumeric->kill();
        gnumeric->waitForFinished(5000);
    }
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const int characters = argc > 1 ? std::atoi(argv[1]) : 2000;
    const int records = argc > 2 ? std::atoi(argv[2]) : 200;
    SwaySession session;
    std::string why;
    if (!session.Start(why)) {
        std::fprintf(stderr, "wayland_speed: %s\n", why.c_str());
        return 1;
    }
    Configuration config;
    config.InterCharDelay = 0;
    config.KeyAppSpecified = true;
    config.NumFields = 1;
    MonotonicClock clock;
    PumpWithHook pump;
    FakeUserPrompts prompts;
    auto transfer = MakeWaylandKeystrokeTransfer(config, clock, pump, &prompts, why);
    if (!transfer) {
        std::fprintf(stderr, "wayland_speed: %s\n", why.c_str());
        return 1;
    }
    const bool foot = MeasureFoot(session, *transfer, config, characters);
    const bool sheet = MeasureGnumeric(session, *transfer, config, records);
    return foot && sheet ? 0 : 1;
}
