// The desktop program typing a burst of readings into a real spreadsheet (gnumeric) under a
// window manager, its runtime window in front when the burst starts; the sheet is read back
// through gnumeric's own file save and ssconvert.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "e2e_headless/headless_harness.h"
#include "platform/x11/x11_connection.h"
#include "platform/x11/x11_keyboard.h"
#include "platform/x11/x11_window_system.h"
#include "x_session.h"

namespace tessaron {
namespace {

constexpr int Readings = 40;

// Three fields delimited by blanks: "    4.04 g\r\n" gives an empty field 1 (the LF that ends
// the line lands there and is ignored), the weight and the unit. One row of the sheet per record.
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
    // The CR that ends the record stays in field 3, where the keystroke table makes it {ENTER}.
    // Sent back after every record: the count of them tells when the burst has been typed.
    config.AckString = "K";
    return config;
}

double Weight(int i) { return 1.01 * i; }

std::string Burst() {
    std::string burst;
    char line[32];
    for (int i = 1; i <= Readings; ++i) {
        std::snprintf(line, sizeof line, "%8.2f g\r\n", Weight(i));
        burst += line;
    }
    return burst;
}

std::vector<std::vector<std::string>> CsvRows(const std::string& csv) {
    std::vector<std::vector<std::string>> rows;
    std::istringstream lines(csv);
    std::string line;
    while (std::getline(lines, line)) {
        std::vector<std::string> cells;
        std::istringstream fields(line);
        std::string cell;
        while (std::getline(fields, cell, ',')) cells.push_back(cell);
        rows.push_back(cells);
    }
    return rows;
}

class BurstIntoSpreadsheet : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY"))
            GTEST_SKIP() << "needs an X display: DISPLAY is not set (scripts/test starts Xvfb)";
        if (QStandardPaths::findExecutable("gnumeric").isEmpty() ||
            QStandardPaths::findExecutable("ssconvert").isEmpty())
            GTEST_SKIP() << "gnumeric is not installed (scripts/setup.sh installs it)";
        std::string why;
        if (!session.Start(why)) GTEST_SKIP() << "cannot start a private X server: " << why;
        if (!session.StartWindowManager(why)) GTEST_SKIP() << why;
        connection = X11Connection::Open(why);
        ASSERT_TRUE(connection) << why;
        windows = std::make_unique<X11WindowSystem>(*connection);
        keyboard = std::make_unique<X11KeyboardInjector>(*connection);
        ASSERT_TRUE(home.isValid());
        env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", home.path());
        env.insert("XDG_CONFIG_HOME", home.path() + "/config");
        env.insert("LC_ALL", "C.UTF-8");
        env.insert("QT_QPA_PLATFORM", "xcb");
        env.insert("NO_AT_BRIDGE", "1");
        env.insert("GSETTINGS_BACKEND", "memory");
    }

    void TearDown() override {
        for (QProcess* p : {&tessaron, &gnumeric})
            if (p->state() != QProcess::NotRunning) {
                p->terminate();
                if (!p->waitForFinished(5000)) {
                    p->kill();
                    p->waitForFinished(5000);
                }
            }
    }

    WindowId WindowTitled(const std::string& part) {
        for (const WindowId w : windows->TopLevelWindows())
            if (windows->WindowTitle(w).find(part) != std::string::npos) return w;
        return 0;
    }

    bool Run(const QString& program, const QStringList& args) {
        QProcess process;
        process.setProcessEnvironment(env);
        process.start(program, args);
        return process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit &&
               process.exitCode() == 0;
    }

    // Gnumeric on a new, empty Book1.gnumeric; its window.
    WindowId OpenSheet(const QString& path) {
        const QString blank = home.path() + "/blank.csv";
        QFile file(blank);
        if (!file.open(QIODevice::WriteOnly)) return 0;
        file.write(" \n");
        file.close();
        QFile::remove(path);
        if (!Run("ssconvert", {blank, path})) return 0;
        gnumeric.setProcessEnvironment(env);
        gnumeric.setProcessChannelMode(QProcess::MergedChannels);
        gnumeric.start("gnumeric", {"--no-splash", path});
        WindowId sheet = 0;
        WaitUntil([&] { return (sheet = WindowTitled("Book1")) != 0; }, 30000);
        return sheet;
    }

    // Ctrl+S into the sheet, then the file's cells through ssconvert as CSV.
    std::string SaveAndReadBack(WindowId sheet, const QString& path) {
        const QDateTime before = QFileInfo(path).lastModified();
        if (!windows->Activate(sheet) || !WaitUntil([&] { return windows->HasKeyboardFocus(sheet); }, 10000))
            return "(the sheet did not take the focus for saving)";
        keyboard->KeyDown(17);
        keyboard->KeyDown('S');
        keyboard->KeyUp('S');
        keyboard->KeyUp(17);
        keyboard->Flush();
        if (!WaitUntil([&] { return QFileInfo(path).lastModified() != before; }, 20000))
            return "(gnumeric did not save)";
        WaitUntil([] { return false; }, 500);  // let the save finish writing
        const QString csv = home.path() + "/out.csv";
        QFile::remove(csv);
        if (!Run("ssconvert", {path, csv})) return "(ssconvert failed)";
        return ReadWholeFile(csv.toStdString());
    }

    XSession session;
    QTemporaryDir home;
    QProcessEnvironment env;
    std::unique_ptr<X11Connection> connection;
    std::unique_ptr<X11WindowSystem> windows;
    std::unique_ptr<X11KeyboardInjector> keyboard;
    QProcess gnumeric;
    QProcess tessaron;
};

TEST_F(BurstIntoSpreadsheet, FortyReadingsFromTheRuntimeWindowLandInTheirOwnCellsEveryRun) {
    const std::string configPath = home.path().toStdString() + "/KEYS3.QR3";
    ASSERT_TRUE(e2e::SaveConfiguration(SheetConfiguration(), configPath));
    const QString sheetPath = home.path() + "/Book1.gnumeric";

    for (int run = 1; run <= 3; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        const WindowId sheet = OpenSheet(sheetPath);
        ASSERT_NE(sheet, 0u) << "gnumeric did not open " << sheetPath.toStdString() << "\n"
                             << gnumeric.readAll().toStdString();
        ASSERT_TRUE(WaitUntil([&] { return windows->HasKeyboardFocus(sheet); }, 20000));

        // The desktop program in Normal Mode: its runtime window comes up in front.
        e2e::PtyPair line;
        ASSERT_TRUE(line.Ok());
        tessaron.setProcessEnvironment(env);
        tessaron.setProcessChannelMode(QProcess::MergedChannels);
        tessaron.start(QString::fromStdString(e2e::TessaronBinary()),
                       {QString::fromStdString(configPath), "--port",
                        QString::fromStdString("COM1=" + line.SlavePath())});
        ASSERT_TRUE(WaitUntil(
            [&] {
                const WindowId front = windows->ForegroundWindow();
                return front != 0 && front != sheet &&
                       windows->WindowTitle(front).rfind("Tessaron", 0) == 0 &&
                       windows->HasKeyboardFocus(front);
            },
            30000))
            << "the runtime window did not come to the front\n"
            << tessaron.readAll().toStdString();

        ActiveWindowLog focusChanges;
        ASSERT_TRUE(focusChanges.Ok());
        focusChanges.Reset();
        ASSERT_TRUE(line.Write(Burst()));
        std::string acks;
        WaitUntil(
            [&] {
                acks += line.Read(static_cast<size_t>(Readings) - acks.size(), 10);
                return acks.size() >= static_cast<size_t>(Readings);
            },
            120000);
        ASSERT_EQ(acks, std::string(Readings, 'K')) << tessaron.readAll().toStdString();
        // The focus goes to the sheet once and stays there: the runtime window, which takes no
        // keys, does not get it back between the records.
        EXPECT_LE(focusChanges.Changes(), 2) << "changes of the active window during the burst";
        tessaron.terminate();
        tessaron.waitForFinished(10000);

        const std::string csv = SaveAndReadBack(sheet, sheetPath);
        const auto rows = CsvRows(csv);
        ASSERT_EQ(rows.size(), static_cast<size_t>(Readings)) << csv;
        for (int i = 1; i <= Readings; ++i) {
            const auto& row = rows[static_cast<size_t>(i - 1)];
            SCOPED_TRACE("row " + std::to_string(i) + ": " + csv.substr(0, 0));
            ASSERT_GE(row.size(), 2u) << csv;
            char* end = nullptr;
            const double value = std::strtod(row[0].c_str(), &end);
            EXPECT_TRUE(end && *end == '\0' && std::abs(value - Weight(i)) < 1e-9)
                << "cell A" << i << " holds \"" << row[0] << "\"";
            EXPECT_EQ(row[1], "g") << "cell B" << i;
            for (size_t c = 2; c < row.size(); ++c)
                EXPECT_EQ(row[c], "") << "row " << i << " column " << c + 1;
        }
        gnumeric.kill();
        gnumeric.waitForFinished(10000);
    }
}

}  // namespace
}  // namespace tessaron

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
