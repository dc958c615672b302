// What the MQTT end-to-end tests share: a mosquitto broker of their own on a free loopback
// port, a subscriber, and the simulated instrument.
#pragma once

#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

struct mosquitto;
struct mosquitto_message;

namespace tessaron::e2e {

class Broker {
public:
    // passwordFile: a mosquitto password file; empty: anonymous clients are let in.
    explicit Broker(const QTemporaryDir& dir, const std::string& passwordFile = {});
    ~Broker();
    bool Start();  // waits until it accepts connections
    void Stop();   // SIGTERM: the broker saves its sessions and ends
    int Port() const { return port_; }
    std::string Url() const { return "mqtt://127.0.0.1:" + std::to_string(port_); }

private:
    std::string folder_;
    std::string config_;
    int port_ = 0;
    QProcess process_;
};

struct ReceivedMessage {
    std::string Topic;
    std::string Payload;
    bool Retained = false;
};

// A libmosquitto client on its own network thread, keeping every message it receives. With a
// fixed client id and persistent session, the broker keeps its messages across a restart.
class Subscriber {
public:
    Subscriber(int port, const std::string& clientId, bool persistentSession = false);
    ~Subscriber();
    bool Subscribe(const std::string& topicFilter);  // QoS 1; waits until it is connected
    bool Publish(const std::string& topic, const std::string& payload);
    std::vector<ReceivedMessage> Messages();
    std::vector<std::string> Payloads(const std::string& topic);
    // Waits until pred(messages) holds or waitMs has passed; whether it held.
    bool WaitFor(const std::function<bool(const std::vector<ReceivedMessage>&)>& pred, int waitMs);

private:
    static void OnMessage(mosquitto*, void*, const mosquitto_message*);
    mosquitto* client_ = nullptr;
    std::mutex mutex_;
    std::vector<ReceivedMessage> messages_;
};

// tessaron-instrument on a pseudo terminal; the path of its device and what it received.
class Instrument {
public:
    explicit Instrument(const QStringList& options);
    ~Instrument();
    const std::string& Device() const { return device_; }
    // Everything printed so far (the "received: ..." lines).
    std::string Output();

private:
    QProcess process_;
    std::string device_;
    std::string output_;
};

// Writes [Mqtt] settings (key=value lines) into the run's per-user settings file.
bool WriteMqttSettings(const QTemporaryDir& home, const std::vector<std::string>& lines);
// The JSON record's single field text, decoded (the tests use plain ASCII with \r and \n).
std::string FirstFieldOf(const std::string& json);
long RecordNumberOf(const std::string& json);

}  // namespace tessaron::e2e
