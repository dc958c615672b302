// tessaron --headless writing every record into a database: an SQLite file read back with
// the sqlite3 program, and a PostgreSQL server of the test's own: 10,000 records at full
// speed, a server away for 5 s, a wrong password, and two balances into one database
// across a restart, checked against both logs.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QProcess>
#include <QThread>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "e2e_database/postgres_server.h"
#include "e2e_headless/headless_harness.h"

namespace tessaron::e2e {
namespace {

constexpr int WaitMs = 60000;

// The simulated balance's configuration: one number per record ("12.50"), logged with CR LF.
Configuration BalanceConfiguration(const std::string& logPath, int comPort = 0) {
    Configuration config = LogToDiskConfiguration(logPath);
    config.ComPort = static_cast<int16_t>(comPort);
    config.FieldFilter[1] = "N";
    config.FieldFormat[1] = "Fixed";
    config.FieldPostamble[1] = "\r\n";
    return config;
}

// "   12.34 g" CR LF, as the balance sends it, for readings n = 1, 2, ...
std::string Readings(int from, int to) {
    std::string bytes;
    char line[32];
    for (int n = from; n <= to; ++n) {
        std::snprintf(line, sizeof line, "%8.2f g\r\n", 10.0 + (n % 997) / 100.0);
        bytes += line;
    }
    return bytes;
}

bool WriteSettings(const QTemporaryDir& home, const std::vector<std::string>& lines) {
    const QString folder = home.filePath("config/Tessaron");
    if (!QDir().mkpath(folder)) return false;
    std::ofstream out((folder + "/Tessaron.ini").toStdString());
    out << "[Database]\n";
    for (const std::string& line : lines) out << line << "\n";
    return static_cast<bool>(out);
}

std::vector<std::string> LogLines(const std::string& path) {
    std::vector<std::string> lines;
    std::istringstream in(FileContents(path));
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

bool WaitUntil(const std::function<bool()>& condition, int waitMs = WaitMs) {
    QDeadlineTimer deadline(waitMs);
    while (!deadline.hasExpired()) {
        if (condition()) return true;
        QThread::msleep(50);
    }
    return condition();
}

size_t Count(const std::string& text, const std::string& part) {
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

// "1|12.01", "2|12.02", ... as the log holds them, for comparing with the table.
std::vector<std::string> Numbered(const std::vector<std::string>& log) {
    std::vector<std::string> rows;
    for (size_t i = 0; i < log.size(); ++i) rows.push_back(std::to_string(i + 1) + "|" + log[i]);
    return rows;
}

// tessaron-instrument playing a balance; its device.
class Balance {
public:
    explicit Balance(const QStringList& options) {
        process_.start(TESSARON_INSTRUMENT, options);
        process_.waitForStarted(10000);
        QDeadlineTimer deadline(10000);
        while (!process_.canReadLine() && !deadline.hasExpired()) process_.waitForReadyRead(100);
        device_ = process_.readLine().trimmed().toStdString();
    }
    ~Balance() {
        process_.terminate();
        if (!process_.waitForFinished(5000)) process_.kill();
        process_.waitForFinished(5000);
    }
    const std::string& Device() const { return device_; }

private:
    QProcess process_;
    std::string device_;
};

// The run's DatabaseState item, asked over the session bus as another program would ("" when
// the tests have no bus).
std::string DatabaseStateOf(const std::string& topic) {
    if (!std::getenv("DBUS_SESSION_BUS_ADDRESS")) return "";
    QProcess gdbus;
    gdbus.start("gdbus",
                {"call", "--session", "--dest", QString::fromStdString("org.tessaron.dde.Tessaron." + topic),
                 "--object-path", "/org/tessaron/dde", "--method", "org.tessaron.DataExchange1.Request",
                 "DatabaseState"});
    gdbus.waitForFinished(30000);
    return gdbus.readAllStandardOutput().trimmed().toStdString();
}

class DatabaseRun : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(home.isValid());
        logPath = home.filePath("balance.log").toStdString();
        configPath = home.filePath("balance.QR3").toStdString();
        const Configuration config = BalanceConfiguration(logPath);
        topic = config.DdeTopic;
        ASSERT_TRUE(SaveConfiguration(config, configPath));
        ASSERT_TRUE(pty.Ok());
    }
    void StartTessaron(const std::vector<std::string>& settings, const QStringList& extra = {}) {
        ASSERT_TRUE(WriteSettings(home, settings));
        ASSERT_TRUE(program.Start(configPath, pty.SlavePath(), extra));
        ASSERT_TRUE(program.WaitUntilHolding(pty.SlavePath(), WaitMs)) << program.Stderr();
    }
    void Feed(int from, int to) {
        ASSERT_TRUE(pty.Write(Readings(from, to)));
        ASSERT_TRUE(WaitUntil([&] { return LogLines(logPath).size() >= static_cast<size_t>(to); }))
            << LogLines(logPath).size() << " records logged\n"
            << program.Stderr();
    }
    void End() {
        ASSERT_TRUE(program.Signal(SIGTERM));
        EXPECT_EQ(program.WaitForExit(WaitMs), 0) << program.Stderr();
    }

    QTemporaryDir home;
    std::string logPath;
    std::string configPath;
    std::string topic;  // the data-exchange topic of the run (its own on the shared test bus)
    PtyPair pty;
    HeadlessProcess program{home};
};

TEST_F(DatabaseRun, IntoSqliteEveryRecordIsARowAsLoggedReadBackWithTheSqliteProgram) {
    const std::string file = home.filePath("data/readings.db").toStdString();
    ASSERT_TRUE(QDir().mkpath(home.filePath("data")));
    StartTessaron({"Table=weighings"}, {"--db", QString::fromStdString("sqlite://" + file)});
    Feed(1, 300);
    End();
    const std::vector<std::string> log = LogLines(logPath);
    ASSERT_EQ(log.size(), 300u);

    QProcess sqlite;
    sqlite.start(
        "sqlite3",
        {"-separator", "|", QString::fromStdString(file),
         "SELECT record, field_1, printf('%.2f', value_1), fields, topic FROM weighings ORDER BY id"});
    ASSERT_TRUE(sqlite.waitForFinished(30000));
    std::istringstream out(sqlite.readAllStandardOutput().toStdString());
    size_t n = 0;
    for (std::string row; std::getline(out, row); ++n) {
        ASSERT_LT(n, log.size());
        EXPECT_EQ(row, std::to_string(n + 1) + "|" + log[n] + "|" + log[n] + "|[\"" + log[n] + "\"]|" + topic)
            << n;
    }
    EXPECT_EQ(n, log.size()) << sqlite.readAllStandardError().toStdString();
    EXPECT_EQ(program.Stderr().find("Database:"), std::string::npos) << program.Stderr();
}

TEST_F(DatabaseRun, IntoPostgresTenThousandRecordsAtFullSpeedAreAllThereInOrder) {
    PostgresServer server;
    ASSERT_EQ(server.Problem(), "");
    StartTessaron({"Url=" + server.Url()});
    Feed(1, 10000);
    ASSERT_TRUE(WaitUntil([&] {
        return server.Query("SELECT count(*) FROM readings") == std::vector<std::string>{"10000"};
    })) << server.Query("SELECT count(*) FROM readings").front()
        << "\n"
        << program.Stderr();
    if (std::getenv("DBUS_SESSION_BUS_ADDRESS")) EXPECT_EQ(DatabaseStateOf(topic), "('connected',)");
    End();
    EXPECT_EQ(server.Query("SELECT record, field_1 FROM readings ORDER BY id"), Numbered(LogLines(logPath)));
    EXPECT_EQ(server.Query("SELECT count(*) FROM readings WHERE value_1::text <> field_1::float8::text"),
              std::vector<std::string>{"0"});
    EXPECT_EQ(program.Stderr().find("Database:"), std::string::npos) << program.Stderr();
}

TEST_F(DatabaseRun, IntoPostgresAServerAwayForFiveSecondsCostsNoRecordAndWritesNoneTwice) {
    PostgresServer server;
    ASSERT_EQ(server.Problem(), "");
    StartTessaron({"Url=" + server.Url()});
    Feed(1, 100);
    ASSERT_TRUE(WaitUntil(
        [&] { return server.Query("SELECT count(*) FROM readings") == std::vector<std::string>{"100"}; }));

    ASSERT_TRUE(server.Stop());
    // Records go on arriving while the server is away.
    for (int second = 0; second < 5; ++second) {
        Feed(101 + second * 100, 200 + second * 100);
        QThread::msleep(1000);
    }
    ASSERT_TRUE(server.Start()) << server.Problem();
    Feed(601, 700);
    ASSERT_TRUE(WaitUntil([&] {
        return server.Query("SELECT count(*) FROM readings") == std::vector<std::string>{"700"};
    })) << program.Stderr();
    End();
    EXPECT_EQ(server.Query("SELECT record, field_1 FROM readings ORDER BY id"), Numbered(LogLines(logPath)));
    const std::string messages = program.Stderr();
    EXPECT_EQ(Count(messages, "Database: cannot write to tessaron@127.0.0.1:"), 1u) << messages;
    EXPECT_EQ(Count(messages, "Database: writing to tessaron@127.0.0.1:" + std::to_string(server.Port()) +
                                  "/postgres again"),
              1u)
        << messages;
}

TEST_F(DatabaseRun, AWrongPasswordIsOneLineTheAcquisitionGoesOnAndPgpassIsRead) {
    PostgresServer server("right-horse-battery");
    ASSERT_EQ(server.Problem(), "");
    const std::string passwordFile = home.filePath("db-password").toStdString();
    std::ofstream(passwordFile) << "wrong-horse-battery\n";
    StartTessaron({"Url=" + server.Url(), "PasswordFile=" + passwordFile});
    Feed(1, 50);
    ASSERT_TRUE(WaitUntil([&] {
        program.WaitForStderr(50);
        return program.Stderr().find("password authentication failed") != std::string::npos;
    })) << program.Stderr();
    Feed(51, 60);
    if (std::getenv("DBUS_SESSION_BUS_ADDRESS")) EXPECT_EQ(DatabaseStateOf(topic), "('away',)");
    End();
    const std::string messages = program.Stderr();
    EXPECT_EQ(Count(messages, "Database: cannot write to"), 1u) << messages;
    EXPECT_NE(messages.find("Database: 60 records could not be written to"), std::string::npos) << messages;
    EXPECT_EQ(messages.find("horse"), std::string::npos) << messages;

    // Without a password file libpq takes the password from ~/.pgpass.
    const std::string pgpass = home.filePath(".pgpass").toStdString();
    std::ofstream(pgpass) << "127.0.0.1:" << server.Port() << ":postgres:tessaron:right-horse-battery\n";
    ASSERT_EQ(::chmod(pgpass.c_str(), 0600), 0);
    HeadlessProcess again(home);
    ASSERT_TRUE(WriteSettings(home, {"Url=" + server.Url()}));
    ASSERT_TRUE(again.Start(configPath, pty.SlavePath()));
    ASSERT_TRUE(again.WaitUntilHolding(pty.SlavePath(), WaitMs)) << again.Stderr();
    ASSERT_TRUE(pty.Write(Readings(61, 70)));
    ASSERT_TRUE(WaitUntil([&] {
        return server.Query("SELECT count(*) FROM readings") == std::vector<std::string>{"10"};
    })) << again.Stderr();
    ASSERT_TRUE(again.Signal(SIGTERM));
    EXPECT_EQ(again.WaitForExit(WaitMs), 0);
    EXPECT_EQ(again.Stderr().find("Database:"), std::string::npos) << again.Stderr();
}

// Two balances, two Tessarons, one PostgreSQL database, a server restart in the middle: what
// the table says per station and topic is what each log holds.
TEST(PlantDatabase, TwoBalancesIntoOnePostgresAcrossARestartGiveWhatBothLogsHold) {
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    PostgresServer server;
    ASSERT_EQ(server.Problem(), "");
    ASSERT_TRUE(WriteSettings(home, {"Url=" + server.Url()}));

    struct Line {
        std::string Com, LogPath, Topic;
        std::unique_ptr<Balance> Device;
        std::unique_ptr<HeadlessProcess> Program;
    };
    Line lines[2];
    for (int i = 0; i < 2; ++i) {
        Line& l = lines[i];
        l.Com = "COM" + std::to_string(i + 1);
        l.LogPath = home.filePath(QString::fromStdString(l.Com + ".log")).toStdString();
        const std::string configPath = home.filePath(QString::fromStdString(l.Com + ".QR3")).toStdString();
        const Configuration config = BalanceConfiguration(l.LogPath, i);
        l.Topic = config.DdeTopic;
        ASSERT_TRUE(SaveConfiguration(config, configPath));
        l.Device = std::make_unique<Balance>(QStringList{"--interval", "20"});
        ASSERT_FALSE(l.Device->Device().empty());
        l.Program = std::make_unique<HeadlessProcess>(home);
        ASSERT_TRUE(l.Program->Start(configPath, l.Device->Device(),
                                     {"--port", QString::fromStdString(l.Com + "=" + l.Device->Device())}));
        ASSERT_TRUE(l.Program->WaitUntilHolding(l.Device->Device(), WaitMs)) << l.Program->Stderr();
    }
    auto rowsOf = [&](const Line& l) {
        const auto count = server.Query("SELECT count(*) FROM readings WHERE topic = '" + l.Topic + "'");
        return count.size() == 1 && count[0].rfind("ERROR", 0) != 0 ? std::stoul(count[0]) : 0ul;
    };
    ASSERT_TRUE(WaitUntil([&] { return rowsOf(lines[0]) >= 20 && rowsOf(lines[1]) >= 20; }));

    ASSERT_TRUE(server.Stop());
    QThread::msleep(5000);
    ASSERT_TRUE(server.Start()) << server.Problem();
    size_t logged[2];
    for (int i = 0; i < 2; ++i) logged[i] = LogLines(lines[i].LogPath).size();
    ASSERT_TRUE(
        WaitUntil([&] { return rowsOf(lines[0]) >= logged[0] + 50 && rowsOf(lines[1]) >= logged[1] + 50; }));
    for (Line& l : lines) {
        ASSERT_TRUE(l.Program->Signal(SIGTERM));
        EXPECT_EQ(l.Program->WaitForExit(WaitMs), 0) << l.Program->Stderr();
    }

    const std::vector<std::string> summary =
        server.Query("SELECT station, topic, count(*), avg(value_1) FROM readings GROUP BY 1, 2");
    ASSERT_EQ(summary.size(), 2u);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(lines[i].Com);
        const std::vector<std::string> log = LogLines(lines[i].LogPath);
        double sum = 0;
        for (const std::string& reading : log) sum += std::stod(reading);
        // The row of this run's topic (each run has a topic of its own on the shared test bus).
        std::vector<std::string> columns;
        for (const std::string& row : summary) {
            std::vector<std::string> split;
            std::istringstream in(row);
            for (std::string column; std::getline(in, column, '|');) split.push_back(column);
            if (split.size() == 4 && split[1] == lines[i].Topic) columns = split;
        }
        ASSERT_EQ(columns.size(), 4u) << testing::PrintToString(summary);
        EXPECT_FALSE(columns[0].empty());
        EXPECT_EQ(columns[2], std::to_string(log.size()));
        EXPECT_NEAR(std::stod(columns[3]), sum / static_cast<double>(log.size()), 1e-9);
        // And record by record, in order, none twice.
        EXPECT_EQ(server.Query("SELECT record, field_1 FROM readings WHERE topic = '" + lines[i].Topic +
                               "' ORDER BY id"),
                  Numbered(log));
    }
}

}  // namespace
}  // namespace tessaron::e2e
