// tessaron --headless publishing to a real broker: every record in order and as logged,
// retained field values, the will, a broker restart at QoS 1, commands, and the failures a
// user meets (bad URL, unknown host, refused password) while the acquisition goes on.
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QThread>
#include <algorithm>
#include <atomic>
#include <set>
#include <thread>

#include "e2e_headless/headless_harness.h"
#include "e2e_mqtt/mqtt_fixture.h"

namespace tessaron::e2e {
namespace {

constexpr int WaitMs = 15000;
const std::string Root = "plant/scale1";

// A port where something takes every connection and closes it at once, as a service that is
// not a broker does.
class ClosingListener {
public:
    ClosingListener() {
        fd_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (bind(fd_, reinterpret_cast<sockaddr*>(&address), length) != 0 || listen(fd_, 8) != 0 ||
            getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            return;
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] {
            while (!stop_) {
                pollfd waiting{fd_, POLLIN, 0};
                if (poll(&waiting, 1, 100) > 0) {
                    const int client = accept(fd_, nullptr, nullptr);
                    if (client >= 0) close(client);
                }
            }
        });
    }
    ~ClosingListener() {
        stop_ = true;
        if (thread_.joinable()) thread_.join();
        close(fd_);
    }
    int Port() const { return port_; }

private:
    int fd_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

size_t RecordCount(Subscriber& subscriber) { return subscriber.Payloads(Root + "/record").size(); }

class MqttRun : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(home.isValid());
        logPath = home.filePath("data.log").toStdString();
        configPath = home.filePath("scale.QR3").toStdString();
        ASSERT_TRUE(SaveConfiguration(LogToDiskConfiguration(logPath), configPath));
    }

    // Starts Tessaron on the instrument with these [Mqtt] settings (TopicRoot is added).
    void StartTessaron(Instrument& instrument, std::vector<std::string> settings,
                       const QStringList& extra = {}) {
        settings.push_back("TopicRoot=" + Root);
        ASSERT_TRUE(WriteMqttSettings(home, settings));
        ASSERT_FALSE(instrument.Device().empty());
        ASSERT_TRUE(program.Start(configPath, instrument.Device(), extra));
        ASSERT_TRUE(program.WaitUntilHolding(instrument.Device(), WaitMs)) << program.Stderr();
    }

    // Record numbers as first received (a QoS 1 resend may repeat one), and whether they came
    // in order.
    static std::vector<long> FirstArrivals(const std::vector<std::string>& records, bool& inOrder) {
        std::vector<long> numbers;
        std::set<long> seen;
        inOrder = true;
        for (const std::string& json : records) {
            const long n = RecordNumberOf(json);
            if (seen.count(n)) continue;
            if (!numbers.empty() && n < numbers.back()) inOrder = false;
            seen.insert(n);
            numbers.push_back(n);
        }
        return numbers;
    }

    // The log must hold exactly the fields published, record after record.
    void ExpectRecordsMatchTheLog(const std::vector<std::string>& records, size_t atLeast) {
        bool inOrder = false;
        const std::vector<long> numbers = FirstArrivals(records, inOrder);
        EXPECT_TRUE(inOrder);
        ASSERT_GE(numbers.size(), atLeast);
        for (size_t i = 0; i < numbers.size(); ++i) ASSERT_EQ(numbers[i], static_cast<long>(i + 1)) << i;
        std::string published;
        std::set<long> seen;
        for (const std::string& json : records)
            if (seen.insert(RecordNumberOf(json)).second) published += FirstFieldOf(json);
        const std::string log = FileContents(logPath);
        ASSERT_GE(log.size(), published.size());
        EXPECT_EQ(log.substr(0, published.size()), published);
    }

    QTemporaryDir home;
    std::string logPath;
    std::string configPath;
    HeadlessProcess program{home};
};

TEST_F(MqttRun, PublishesEveryRecordInOrderAsLoggedRetainsFieldsAndLeavesAWill) {
    Broker broker(home);
    ASSERT_TRUE(broker.Start());
    Subscriber subscriber(broker.Port(), "watcher");
    ASSERT_TRUE(subscriber.Subscribe(Root + "/#"));
    Instrument instrument({"--interval", "10", "--count", "200"});
    StartTessaron(instrument, {"Url=" + broker.Url(), "Qos=1", "Retain=1"});

    ASSERT_TRUE(subscriber.WaitFor([&](const auto&) { return RecordCount(subscriber) >= 200; }, WaitMs))
        << program.Stderr();
    ExpectRecordsMatchTheLog(subscriber.Payloads(Root + "/record"), 200);
    EXPECT_EQ(subscriber.Payloads(Root + "/status").front(), "online");
    EXPECT_EQ(subscriber.Payloads(Root + "/port"), std::vector<std::string>{"open"});

    // A subscriber that comes later finds the last value of the field kept by the broker.
    const std::string lastField = FirstFieldOf(subscriber.Payloads(Root + "/record").back());
    Subscriber late(broker.Port(), "late");
    ASSERT_TRUE(late.Subscribe(Root + "/field/1"));
    ASSERT_TRUE(late.WaitFor([](const auto& m) { return !m.empty(); }, WaitMs));
    EXPECT_TRUE(late.Messages().front().Retained);
    EXPECT_EQ(late.Messages().front().Payload, lastField);

    // Killed without a chance to say goodbye: the broker publishes the will.
    ASSERT_TRUE(program.Signal(SIGKILL));
    EXPECT_TRUE(subscriber.WaitFor(
        [&](const auto&) {
            const auto status = subscriber.Payloads(Root + "/status");
            return !status.empty() && status.back() == "offline";
        },
        WaitMs));
}

TEST_F(MqttRun, LosesNothingAndReordersNothingWhenTheBrokerIsAwayFiveSeconds) {
    Broker broker(home);
    ASSERT_TRUE(broker.Start());
    auto subscriber = std::make_unique<Subscriber>(broker.Port(), "archive", true);
    ASSERT_TRUE(subscriber->Subscribe(Root + "/record"));
    ASSERT_TRUE(subscriber->WaitFor([](const auto&) { return true; }, 10));
    QThread::msleep(300);  // the subscription is in place before anything is published
    Instrument instrument({"--interval", "20"});
    StartTessaron(instrument, {"Url=" + broker.Url(), "Qos=1"});
    ASSERT_TRUE(subscriber->WaitFor([&](const auto&) { return RecordCount(*subscriber) >= 20; }, WaitMs));

    broker.Stop();
    QThread::msleep(5000);
    ASSERT_TRUE(broker.Start());
    // Records read while the broker was away, and after it: all of them arrive.
    const size_t logged = FileContents(logPath).size();
    ASSERT_GT(logged, 0u);
    ASSERT_TRUE(subscriber->WaitFor(
        [&](const auto&) {
            std::string published;
            for (const std::string& json : subscriber->Payloads(Root + "/record"))
                published += FirstFieldOf(json);
            return published.size() >= logged + 200;
        },
        WaitMs));
    ASSERT_TRUE(program.Signal(SIGTERM));
    EXPECT_EQ(program.WaitForExit(WaitMs), 0);
    ExpectRecordsMatchTheLog(subscriber->Payloads(Root + "/record"), 250);
    const std::string messages = program.Stderr();
    EXPECT_NE(messages.find("MQTT: lost the connection to 127.0.0.1:"), std::string::npos) << messages;
}

TEST_F(MqttRun, RunsCommandsOnlyWhenTheyAreAccepted) {
    for (const bool accept : {true, false}) {
        SCOPED_TRACE(accept);
        Broker broker(home);
        ASSERT_TRUE(broker.Start());
        Subscriber client(broker.Port(), "operator");
        ASSERT_TRUE(client.Subscribe(Root + "/execute/result"));
        ASSERT_TRUE(client.Subscribe(Root + "/status"));
        Instrument instrument({"--interval", "200"});
        HeadlessProcess run(home);
        ASSERT_TRUE(WriteMqttSettings(home, {"Url=" + broker.Url(), "TopicRoot=" + Root,
                                             std::string("AcceptCommands=") + (accept ? "1" : "0")}));
        ASSERT_TRUE(run.Start(configPath, instrument.Device()));
        ASSERT_TRUE(
            client.WaitFor([&](const auto&) { return !client.Payloads(Root + "/status").empty(); }, WaitMs))
            << run.Stderr();
        QThread::msleep(300);  // the command subscription follows the online status

        ASSERT_TRUE(client.Publish(Root + "/execute", "{SEND(Hello)}"));
        const bool sent = [&] {
            QDeadlineTimer deadline(accept ? WaitMs : 2000);
            while (!deadline.hasExpired()) {
                if (instrument.Output().find("received: Hello") != std::string::npos) return true;
                QThread::msleep(20);
            }
            return false;
        }();
        EXPECT_EQ(sent, accept) << instrument.Output();
        if (accept) {
            EXPECT_TRUE(client.WaitFor(
                [&](const auto&) {
                    return client.Payloads(Root + "/execute/result") == std::vector<std::string>{"true"};
                },
                WaitMs));
            // A command the language refuses is answered false.
            ASSERT_TRUE(client.Publish(Root + "/execute", "{NO-SUCH-COMMAND}"));
            EXPECT_TRUE(client.WaitFor(
                [&](const auto&) {
                    return client.Payloads(Root + "/execute/result") ==
                           std::vector<std::string>{"true", "false"};
                },
                WaitMs));
        } else {
            EXPECT_TRUE(client.Payloads(Root + "/execute/result").empty());
        }
        ASSERT_TRUE(run.Signal(SIGTERM));
        EXPECT_EQ(run.WaitForExit(WaitMs), 0);
    }
}

// Each failure gives one line naming what is wrong, and the log goes on growing.
TEST_F(MqttRun, ReportsEachConnectionFailureOnceAndGoesOnAcquiring) {
    const std::string passwords = home.filePath("passwords").toStdString();
    ASSERT_EQ(QProcess::execute("mosquitto_passwd",
                                {"-b", "-c", QString::fromStdString(passwords), "scale", "right"}),
              0);
    const std::string wrongPassword = home.filePath("wrong-password").toStdString();
    {
        QFile file(QString::fromStdString(wrongPassword));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("wrong\n");
    }
    Broker broker(home, passwords);
    ASSERT_TRUE(broker.Start());
    ClosingListener notABroker;
    ASSERT_NE(notABroker.Port(), 0);
    const std::string notABrokerAt = "127.0.0.1:" + std::to_string(notABroker.Port());

    struct Case {
        const char* name;
        std::vector<std::string> settings;
        std::string line;
        QStringList arguments = {};
        unsigned long runMs = 4000;  // long enough for several reconnect attempts
    };
    const Case cases[] = {
        {"bad URL",
         {"Url=ftp://127.0.0.1"},
         "MQTT: the broker URL \"ftp://127.0.0.1\" must start with mqtt:// or mqtts://"},
        {"bad URL on the command line",
         {"Url=" + broker.Url()},
         "MQTT: the broker URL \"ftp://127.0.0.1\" must start with mqtt:// or mqtts://",
         {"--mqtt", "ftp://127.0.0.1"}},
        {"unknown host",
         {"Url=mqtt://no-such-host.invalid:1883"},
         "MQTT: cannot connect to no-such-host.invalid:1883: unknown host"},
        {"refused password",
         {"Url=" + broker.Url(), "UserName=scale", "PasswordFile=" + wrongPassword},
         "MQTT: 127.0.0.1:" + std::to_string(broker.Port()) + " refused the connection"},
        {"password file that is a folder",
         {"Url=" + broker.Url(), "UserName=scale", "PasswordFile=" + home.path().toStdString()},
         "MQTT: cannot read the password file " + home.path().toStdString() + ": not a regular file"},
        {"unreadable CA file",
         {"Url=mqtts://127.0.0.1:" + std::to_string(broker.Port()),
          "CaFile=" + home.filePath("no-ca.crt").toStdString()},
         "MQTT: cannot read the CA file " + home.filePath("no-ca.crt").toStdString() +
             ": No such file or directory"},
        {"no broker behind the port",
         {"Url=mqtt://" + notABrokerAt},
         "MQTT: cannot connect to " + notABrokerAt + ": the connection ended before a broker answered"},
        {"mqtts:// to a port without TLS",
         {"Url=mqtts://127.0.0.1:" + std::to_string(broker.Port())},
         "MQTT: cannot connect to 127.0.0.1:" + std::to_string(broker.Port()) +
             ": no broker answered within 5 s (mqtts:// to a port without TLS?); still trying in the "
             "background",
         {},
         7000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> settings = c.settings;
        settings.push_back("TopicRoot=" + Root);
        ASSERT_TRUE(WriteMqttSettings(home, settings));
        Instrument instrument({"--interval", "50"});
        HeadlessProcess run(home);
        ASSERT_TRUE(run.Start(configPath, instrument.Device(), c.arguments));
        ASSERT_TRUE(run.WaitUntilHolding(instrument.Device(), WaitMs));
        const size_t before = FileContents(logPath).size();
        QThread::msleep(c.runMs);
        EXPECT_GT(FileContents(logPath).size(), before + 20);
        ASSERT_TRUE(run.Signal(SIGTERM));
        EXPECT_EQ(run.WaitForExit(WaitMs), 0);
        // Besides the line that says acquisition started, the one line of the failure.
        std::string messages = run.Stderr();
        const size_t started = messages.find("tessaron: started ");
        ASSERT_NE(started, std::string::npos) << messages;
        messages.erase(started, messages.find('\n', started) + 1 - started);
        EXPECT_EQ(messages.find("tessaron: " + c.line), 0u) << messages;
        EXPECT_EQ(std::count(messages.begin(), messages.end(), '\n'), 1) << messages;
        EXPECT_EQ(messages.find("right"), std::string::npos);
        EXPECT_EQ(messages.find("wrong"), std::string::npos);
    }
}

// Two instruments, two Tessarons, one broker, one subscriber: the default topic roots and
// client ids keep the two apart, and a broker restart costs neither stream a record.
TEST(MqttPlant, TwoTessaronsFeedOneBrokerAndOneSubscriberSeesBothStreamsAcrossARestart) {
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    Broker broker(home);
    ASSERT_TRUE(broker.Start());
    Subscriber subscriber(broker.Port(), "dashboard", true);
    ASSERT_TRUE(subscriber.Subscribe("tessaron/+/+/record"));
    QThread::msleep(300);  // the subscription is in place before anything is published
    ASSERT_TRUE(WriteMqttSettings(home, {"Url=" + broker.Url(), "Qos=1"}));

    struct Station {
        std::string Com;
        std::string LogPath;
        std::unique_ptr<Instrument> Device;
        std::unique_ptr<HeadlessProcess> Program;
    };
    Station stations[2];
    for (int i = 0; i < 2; ++i) {
        Station& s = stations[i];
        s.Com = "COM" + std::to_string(i + 1);
        s.LogPath = home.filePath(QString::fromStdString(s.Com + ".log")).toStdString();
        Configuration config = LogToDiskConfiguration(s.LogPath);
        config.ComPort = static_cast<int16_t>(i);
        config.DdeTopic.clear();  // the default topic root names the port
        const std::string configPath = home.filePath(QString::fromStdString(s.Com + ".QR3")).toStdString();
        ASSERT_TRUE(SaveConfiguration(config, configPath));
        s.Device = std::make_unique<Instrument>(QStringList{"--interval", "20"});
        ASSERT_FALSE(s.Device->Device().empty());
        s.Program = std::make_unique<HeadlessProcess>(home);
        ASSERT_TRUE(s.Program->Start(configPath, s.Device->Device(),
                                     {"--port", QString::fromStdString(s.Com + "=" + s.Device->Device())}));
        ASSERT_TRUE(s.Program->WaitUntilHolding(s.Device->Device(), WaitMs)) << s.Program->Stderr();
    }
    auto recordsOf = [&](const Station& s) {
        std::vector<std::string> records;
        for (const ReceivedMessage& m : subscriber.Messages())
            if (m.Topic.size() > s.Com.size() + 8 &&
                m.Topic.compare(m.Topic.size() - s.Com.size() - 8, std::string::npos,
                                "/" + s.Com + "/record") == 0)
                records.push_back(m.Payload);
        return records;
    };
    auto publishedOf = [&](const Station& s) {
        std::string published;
        std::set<long> seen;
        for (const std::string& json : recordsOf(s))
            if (seen.insert(RecordNumberOf(json)).second) published += FirstFieldOf(json);
        return published;
    };
    ASSERT_TRUE(subscriber.WaitFor(
        [&](const auto&) {
            return recordsOf(stations[0]).size() >= 20 && recordsOf(stations[1]).size() >= 20;
        },
        WaitMs));

    broker.Stop();
    QThread::msleep(3000);
    ASSERT_TRUE(broker.Start());
    size_t logged[2];
    for (int i = 0; i < 2; ++i) logged[i] = FileContents(stations[i].LogPath).size();
    ASSERT_TRUE(subscriber.WaitFor(
        [&](const auto&) {
            return publishedOf(stations[0]).size() >= logged[0] + 100 &&
                   publishedOf(stations[1]).size() >= logged[1] + 100;
        },
        WaitMs));
    for (Station& s : stations) {
        SCOPED_TRACE(s.Com);
        ASSERT_TRUE(s.Program->Signal(SIGTERM));
        EXPECT_EQ(s.Program->WaitForExit(WaitMs), 0);
        // Records 1, 2, 3 ... in order, none missing: a number at or below the last one seen is
        // a QoS 1 resend of a record already there; any other one must be the next.
        std::vector<long> numbers;
        for (const std::string& json : recordsOf(s)) {
            const long n = RecordNumberOf(json);
            if (!numbers.empty() && n <= numbers.back()) continue;
            ASSERT_EQ(n, static_cast<long>(numbers.size() + 1));
            numbers.push_back(n);
        }
        const std::string published = publishedOf(s);
        const std::string log = FileContents(s.LogPath);
        ASSERT_GE(log.size(), published.size());
        EXPECT_EQ(log.substr(0, published.size()), published);
    }
}

}  // namespace
}  // namespace tessaron::e2e
