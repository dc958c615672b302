// Publishes every record to an MQTT broker with libmosquitto, and takes commands from it.
//
//   <root>/record          one JSON object per record, in order
//   <root>/field/<n>       each field's text (retained when Retain is on)
//   <root>/status          online / suspended, and offline as the broker's will (retained)
//   <root>/port            open / lost / closed: the serial port's state (retained)
//   <root>/execute         a command of the command language (only with AcceptCommands)
//   <root>/execute/result  true / false, the command's acknowledgement
//
// The acquisition never waits: messages go into a bounded queue that libmosquitto's own
// network thread empties; while the broker is away they wait there (the oldest dropped and
// counted beyond the bound) and go out in order after the reconnect.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_set>

#include "transfer/outlet.h"
#include "transfer/publish/mqtt_settings.h"

struct mosquitto;
struct mosquitto_message;

namespace tessaron {

struct MqttPublisherPorts {
    // Runs the function on the main thread, later; called from the network thread.
    std::function<void(std::function<void()>)> PostToMainThread;
    // One line for the user, on the main thread (stderr headless, the runtime window's status
    // otherwise). Never holds the password.
    std::function<void(const std::string& line)> Report;
};

class MqttPublisher : public RecordOutlet {
public:
    // Starts connecting in the background. Null, with `error` set, when the settings cannot
    // work (bad URL, unreadable password file); a broker that cannot be reached is reported
    // through Report and retried. host and topic name the defaults of the client id and root.
    static std::unique_ptr<MqttPublisher> Open(const MqttSettings& settings, const std::string& host,
                                               const std::string& topic, const MqttPublisherPorts& ports,
                                               std::string& error);
    // Sends what is queued (for a short while), publishes offline and disconnects.
    ~MqttPublisher() override;
    MqttPublisher(const MqttPublisher&) = delete;
    MqttPublisher& operator=(const MqttPublisher&) = delete;

    // Commands from <root>/execute, 8-bit program text, run on the main thread; true is the
    // acknowledgement. Unset: every command is refused (false).
    void SetCommandHandler(std::function<bool(const std::string& command)> handler);

    // RecordOutlet: records, status and port state are queued, never waited for.
    void RecordDelivered(const DeliveredRecord& record) override;
    void SuspendedChanged(bool suspended) override;
    void PortStateChanged(PortState state) override;
    bool HearsBoxes() const override { return false; }

    const std::string& TopicRoot() const { return root_; }
    uint64_t DroppedMessages() const;

private:
    struct Message {
        std::string Topic;
        std::string Payload;
        bool Retain = false;
    };

    MqttPublisher(const MqttSettings& settings, const BrokerAddress& broker, std::string clientId,
                  std::string root, const MqttPublisherPorts& ports);
    bool Start(const std::string& password, std::string& error);
    void Enqueue(Message message);
    void PumpLocked();
    // Publishes at once (ahead of the queue); QoS 1 messages are tracked until acknowledged.
    bool SendLocked(const std::string& topic, const std::string& payload, int qos, bool retain);
    void PublishStatusLocked();
    void PublishPortLocked();
    void Report(const std::string& line);
    void RunCommand(const std::string& command);

    static void OnConnect(mosquitto*, void* self, int rc);
    static void OnDisconnect(mosquitto*, void* self, int rc);
    static void OnPublish(mosquitto*, void* self, int mid);
    static void OnMessage(mosquitto*, void* self, const mosquitto_message* message);

    MqttSettings settings_;
    BrokerAddress broker_;
    std::string clientId_;
    std::string root_;
    MqttPublisherPorts ports_;
    std::function<bool(const std::string&)> commandHandler_;
    // Reset when the publisher goes: work posted to the main thread finds it gone.
    std::shared_ptr<MqttPublisher*> alive_;

    mosquitto* client_ = nullptr;
    bool loopStarted_ = false;

    mutable std::mutex mutex_;
    std::condition_variable drained_;
    // Tells once when nothing has answered the first connect in a while (a port with no
    // broker, or a TLS one for mqtt:// and the other way round, hangs without an error).
    std::thread answerWatch_;
    std::condition_variable answered_;
    bool watchEnded_ = false;
    std::deque<Message> queue_;
    std::unordered_set<int> inFlight_;  // message ids of QoS 1 messages not yet acknowledged
    bool connected_ = false;
    // After a reconnect the library first sends again what the broker had not acknowledged;
    // new messages wait until that is through, so that none overtakes an older one.
    bool resending_ = false;
    bool stopping_ = false;
    bool suspended_ = false;
    std::string portState_;  // empty until the session tells it
    uint64_t dropped_ = 0;
    uint64_t droppedReported_ = 0;
    bool dropNoticeGiven_ = false;
    bool troubleReported_ = false;  // a connection problem was reported and not yet cleared
    int lastRefusal_ = 0;
};

}  // namespace tessaron
