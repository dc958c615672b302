// The desktop program, its windows on Wayland itself, typing a burst of readings into a native
// Wayland spreadsheet (gnumeric with GDK_BACKEND=wayland) on a private headless sway; the
// sheet is read back through gnumeric's own save and ssconvert.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "e2e_headless/headless_harness.h"
#include "platform/wayland/virtual_keyboard.h"
#include "platform/wayland/wayland_connection.h"
#include "platform/wayland/wayland_keyboard.h"
#include "platform/wayland/wlr_window_system.h"
#include "sway_session.h"

namespace tessaron {
namespace {

constexpr int Readings = 40;

// "    4.04 µg\r\n": an empty field 1 (the LF of the line before lands there and is ignored),
// the weight and the unit. One row of the sheet per record.
Configuration SheetConfiguration() {
    Configuration config = e2e::LogToDiskConfiguration("unused.log");
    config.TransferMode = 0;
    config.KeyAppSpecified = true;
    config.KeyAppTitle = "Book1";
    config.InterCharDelay = 0;
    config.RecordStructure = 1;
    config.Delimiter = " ";
    config.NumFields = 3;
    config.FieldFilter[1] = "I";
    config.FieldFilter[2] = "N";
    config.FieldFilter[3] = "C";
    config.FieldPostamble[2] = "{TAB}";
    // Sent back after every record: the count of them tells when the burst has been typed.
    config.AckString = "K";
    return config;
}

double Weight(int i) { return 1.01 * i; }

std::string Burst() {
    std::string burst;
    char line[32];
    for (int i = 1; i <= Readings; ++i) {
        std::snprintf(line, sizeof line, "%8.2f \xB5g\r\n", Weight(i));
        burst += line;
    }
    return burst;
}

std::vector<std::vector<std::string>> CsvRows(const std::string& csv) {
    std::vector<std::vector<std::string>> rows;
    std::istringstream lines(csv);
    for (std::string line; std::getline(lines, line);) {
        std::vector<std::string> cells;
        std::istringstream fields(line);
        for (std::string cell; std::getline(fields, cell, ',');) cells.push_back(cell);
        rows.push_back(cells);
    }
    return rows;
}

class BurstIntoWaylandSpreadsheet : public ::testing::Test {
protected:
    void SetUp() override {
        if (!SwaySession::Installed()) GTEST_SKIP() << "sway is not installed (scripts/setup.sh installs it)";
        if (QStandardPaths::findExecutable("gnumeric").isEmpty() ||
            QStandardPaths::findExecutable("ssconvert").isEmpty())
            GTEST_SKIP() << "gnumeric is not installed (scripts/setup.sh installs it)";
        std::string why;
        ASSERT_TRUE(session.Start(why)) << why;
        connection = WaylandConnection::Open(why);
        ASSERT_TRUE(connection) << why;
        windows = WlrWindowSystem::Create(*connection, why);
        ASSERT_TRUE(windows) << why;
        sink = VirtualKeyboard::Create(*connection, why);
        ASSERT_TRUE(sink) << why;
        keyboard = std::make_unique<WaylandKeyboardInjector>(*sink, sink->Keymap());
    }

    void TearDown() override {
        if (tessaron.state() != QProcess::NotRunning) {
            tessaron.terminate();
            if (!tessaron.waitForFinished(5000)) tessaron.kill();
            tessaron.waitForFinished(5000);
        }
    }

    WindowId WindowTitled(const std::string& part) {
        for (const WindowId w : windows->TopLevelWindows())
            if (windows->WindowTitle(w).find(part) != std::string::npos) return w;
        return 0;
    }

    std::string WindowList() {
        std::string list;
        for (const WindowId w : windows->TopLevelWindows())
            list += std::to_string(w) + " \"" + windows->WindowTitle(w) + "\" " + windows->AppId(w) + "\n";
        return list;
    }

    // The whole output, for a person to look at, where grim and a screenshot folder are there.
    void Screenshot(const std::string& name) {
        const char* folder = std::getenv("TESSARON_SCREENSHOT_DIR");
        if (!folder || QStandardPaths::findExecutable("grim").isEmpty()) return;
        const std::string shot = session.Folder() + "/" + name;
        WaitFor([] { return false; }, 1000);  // the last cells drawn
        if (QProcess* grim = session.Run("grim", {QString::fromStdString(shot)}))
            grim->waitForFinished(20000);
        QFile::remove(QString::fromStdString(std::string(folder) + "/" + name));
        QFile::copy(QString::fromStdString(shot), QString::fromStdString(std::string(folder) + "/" + name));
    }

    static bool Convert(const QString& from, const QString& to) {
        QProcess p;
        p.start("ssconvert", {from, to});
        return p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    }

    // Gnumeric as the session's user on a new, empty Book1.gnumeric; its window.
    WindowId OpenSheet(const QString& path) {
        const QString blank = QString::fromStdString(session.Folder()) + "/blank.csv";
        QFile file(blank);
        if (!file.open(QIODevice::WriteOnly)) return 0;
        file.write(" \n");
        file.close();
        QFile::remove(path);
        if (!Convert(blank, path)) return 0;
        QFile::setPermissions(path,
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther | QFile::WriteOther);
        gnumeric = session.Run("gnumeric", {"--no-splash", path},
                               {"GDK_BACKEND=wayland", "NO_AT_BRIDGE=1", "GSETTINGS_BACKEND=memory"});
        WindowId sheet = 0;
        WaitFor([&] { return (sheet = WindowTitled("Book1")) != 0; }, 30000);
        return sheet;
    }

    // Ctrl+S into the sheet, then the file's cells through ssconvert as CSV.
    std::string SaveAndReadBack(WindowId sheet, const QString& path) {
        const QDateTime before = QFileInfo(path).lastModified();
        if (!windows->Activate(sheet) || !WaitFor([&] { return windows->HasKeyboardFocus(sheet); }, 10000))
            return "(the sheet did not take the focus for saving)";
        keyboard->KeyDown(17);
        keyboard->KeyDown('S');
        keyboard->KeyUp('S');
        keyboard->KeyUp(17);
        keyboard->Flush();
        if (!WaitFor([&] { return QFileInfo(path).lastModified() != before; }, 20000))
            return "(gnumeric did not save)";
        WaitFor([] { return false; }, 500);  // let the save finish writing
        const QString csv = QString::fromStdString(session.Folder()) + "/out.csv";
        QFile::remove(csv);
        if (!Convert(path, csv)) return "(ssconvert failed)";
        return WholeFile(csv.toStdString());
    }

    SwaySession session;
    std::unique_ptr<WaylandConnection> connection;
    std::unique_ptr<WlrWindowSystem> windows;
    std::unique_ptr<VirtualKeyboard> sink;
    std::unique_ptr<WaylandKeyboardInjector> keyboard;
    QProcess* gnumeric = nullptr;
    QProcess tessaron;
};

TEST_F(BurstIntoWaylandSpreadsheet, FortyReadingsWithAMicroUnitLandInTheirOwnCellsEveryRun) {
    const std::string home = session.Folder() + "/tessaron-home";
    const std::string configPath = session.Folder() + "/KEYS3.QR3";
    ASSERT_TRUE(e2e::SaveConfiguration(SheetConfiguration(), configPath));
    const QString sheetPath = QString::fromStdString(session.Folder()) + "/Book1.gnumeric";

    for (int run = 1; run <= 3; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        const WindowId sheet = OpenSheet(sheetPath);
        ASSERT_NE(sheet, 0u) << "gnumeric did not open " << sheetPath.toStdString() << "\n"
                             << (gnumeric ? gnumeric->readAll().toStdString() : "");
        ASSERT_TRUE(WaitFor([&] { return windows->HasKeyboardFocus(sheet); }, 20000));

        // The desktop program in Normal Mode, on Wayland: its runtime window comes up in front.
        e2e::PtyPair line;
        ASSERT_TRUE(line.Ok());
        tessaron.setProcessEnvironment(session.TessaronEnvironment(home));
        tessaron.setProcessChannelMode(QProcess::SeparateChannels);
        tessaron.start(QString::fromStdString(e2e::TessaronBinary()),
                       {QString::fromStdString(configPath), "--port",
                        QString::fromStdString("COM1=" + line.SlavePath())});
        ASSERT_TRUE(WaitFor(
            [&] {
                const WindowId front = windows->ForegroundWindow();
                return front != 0 && windows->WindowTitle(front).rfind("Tessaron", 0) == 0 &&
                       windows->AppId(front) == "org.tessaron.Tessaron";
            },
            30000))
            << "the runtime window did not come to the front\n"
            << tessaron.readAllStandardError().toStdString();
        const std::string startLine = tessaron.readAllStandardError().toStdString();
        EXPECT_NE(startLine.find("tessaron: Send Keystrokes and hot keys through Wayland (wlroots"),
                  std::string::npos)
            << startLine;

        ASSERT_TRUE(line.Write(Burst()));
        std::string acks;
        WaitFor(
            [&] {
                acks += line.Read(static_cast<size_t>(Readings) - acks.size(), 10);
                return acks.size() >= static_cast<size_t>(Readings);
            },
            120000);
        ASSERT_EQ(acks, std::string(Readings, 'K')) << tessaron.readAllStandardError().toStdString();
        if (run == 1) Screenshot("wayland-burst-gnumeric.png");
        // The focus stays with the sheet: the runtime window, which takes no keys, does not get
        // it back between the records.
        EXPECT_EQ(windows->ForegroundWindow(), sheet) << WindowList();
        tessaron.terminate();
        tessaron.waitForFinished(10000);

        const std::string csv = SaveAndReadBack(sheet, sheetPath);
        const auto rows = CsvRows(csv);
        ASSERT_EQ(rows.size(), static_cast<size_t>(Readings)) << csv;
        for (int i = 1; i <= Readings; ++i) {
            const auto& row = rows[static_cast<size_t>(i - 1)];
            ASSERT_GE(row.size(), 2u) << csv;
            char* end = nullptr;
            const double value = std::strtod(row[0].c_str(), &end);
            EXPECT_TRUE(end && *end == '\0' && std::abs(value - Weight(i)) < 1e-9)
                << "cell A" << i << " holds \"" << row[0] << "\"";
            EXPECT_EQ(row[1], "\xC2\xB5g") << "cell B" << i;  // µg in UTF-8
            for (size_t c = 2; c < row.size(); ++c)
                EXPECT_EQ(row[c], "") << "row " << i << " column " << c + 1;
        }
        gnumeric->kill();
        gnumeric->waitForFinished(10000);
    }
}

}  // namespace
}  // namespace tessaron

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
