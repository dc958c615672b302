// Publishes every record to an MQTT broker with libmosquitto, and takes commands from it.
//
//   <root>/record          one JSON object per record, in order
//   <root>/field/<n>       each field's text (retained when Retain is on)
//   <root>/status          online / suspended, and offline as the broker's will (retained)
//   <root>/port            open / lost / closed: the serial port's state (retained)
//   <root>/execute         a command of the command language (only with AcceptCommands, and
//                          only those AllowedCommands names; others are answered false)
//   <root>/execute/result  true / false, the command's acknowledgement
//
// The acquisition never waits: the records of a batch of deliveries go into a bounded queue
// and one wake-up hands them to the publisher's own network thread, which alone drives the
// libmosquitto client (connecting, publishing, reading the broker's answers, reconnecting).
// While the broker is away they wait there (the oldest dropped and counted beyond the bound)
// and go out in order after the reconnect. A record that comes alone goes out at once; while
// records keep coming they go in batches (GatherMs apart at most, each batch's packets in as
// few TCP segments as fit) and the broker's acknowledgements are read in groups, so a steady
// stream costs few wake-ups.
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
#include <vector>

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

    // RecordOutlet: records, status and port state are queued, never waited for. The records
    // of a batch go to the network thread together at its end.
    void RecordDelivered(const DeliveredRecord& record) override;
    void EndOfBatch() override;
    void SuspendedChanged(bool suspended) override;
    void PortStateChanged(PortState state) override;
    bool HearsBoxes() const override { return false; }

    const std::string& TopicRoot() const { return root_; }

    // While records keep coming, the broker's acknowledgements are read this long after the
    // first one due at the latest (sooner when half the window waits for them).
    static constexpr int AckReadDelayMs = 20;
    // A record that comes alone is published at once; while records keep coming, at most one
    // batch goes out this often (a record waits this long at most for the ones after it).
    static constexpr long GatherMs = 3;

private:
    // What a message is published on: a record, a field (1..) or a topic of its own.
    static constexpr int RecordTopic = 0;
    static constexpr int OwnTopic = -1;
    struct Message {
        int Topic = RecordTopic;  // RecordTopic, a field number or OwnTopic
        std::string OwnTopicName;
        std::string Payload;
        bool Retain = false;
        bool Control = false;  // status or port state: QoS 1, and not kept while away
    };

    MqttPublisher(const MqttSettings& settings, const BrokerAddress& broker, std::string clientId,
                  std::string root, const MqttPublisherPorts& ports);
    bool Start(const std::string& password, std::string& error);
    // A buffer for a payload: one whose room was used before, when there is one.
    std::string TakeBuffer();
    void EnqueueLocked(Message message);
    // With the lock held: the network thread is told there is work, once until it looks.
    void Wake();

    // The network thread and what only it does.
    void Run();
    void PublishWaitingLocked(std::unique_lock<std::mutex>& lock);
    const std::string& TopicOf(const Message& m);
    void PublishStatusLocked();
    void PublishPortLocked();
    void Reconnect();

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
    BrokerCommandList allowedCommands_;
    bool refusalTold_ = false;
    // Reset when the publisher goes: work posted to the main thread finds it gone.
    std::shared_ptr<MqttPublisher*> alive_;

    mosquitto* client_ = nullptr;
    int wake_ = -1;  // eventfd: the network thread has something to do
    std::thread network_;
    // Topics built once: <root>/record, then <root>/field/<n> at n (network thread only).
    std::vector<std::string> topics_;
    // What one call of PublishWaitingLocked hands to the library, and the ids it got back
    // (network thread only; kept to reuse their room).
    std::vector<Message> batch_;
    std::vector<int> sent_;

    mutable std::mutex mutex_;
    std::condition_variable drained_;
    // Tells once when nothing has answered the first connect in a while (a port with no
    // broker, or a TLS one for mqtt:// and the other way round, hangs without an error).
    std::thread answerWatch_;
    std::condition_variable answered_;
    bool watchEnded_ = false;
    std::deque<Message> queue_;         // records and fields, in order
    std::deque<Message> control_;       // status, port state and results: published first
    std::vector<std::string> spare_;    // payload buffers given back by the network thread
    bool woken_ = false;                // a wake-up is on its way to the network thread
    bool gathering_ = false;            // the network thread comes for the records by itself
    size_t queuedSinceWake_ = 0;        // messages queued since the last wake-up
    std::unordered_set<int> inFlight_;  // message ids of QoS 1 messages not yet acknowledged
    bool connected_ = false;
    // After a reconnect the library first sends again what the broker had not acknowledged;
    // new messages wait until that is through, so that none overtakes an older one.
    bool resending_ = false;
    bool stopping_ = false;  // no more records go out: the offline status is next
    bool quit_ = false;      // the network thread disconnects and ends
    bool suspended_ = false;
    std::string portState_;  // empty until the session tells it
    uint64_t dropped_ = 0;
    uint64_t droppedReported_ = 0;
    bool dropNoticeGiven_ = false;
    bool troubleReported_ = false;  // a connection problem was reported and not yet cleared
    int lastRefusal_ = 0;
    unsigned reconnects_ = 0;  // attempts since the connection was lost (network thread)
};

}  // namespace tessaron
