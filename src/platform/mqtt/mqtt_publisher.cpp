#include "platform/mqtt/mqtt_publisher.h"

#include <mosquitto.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <sstream>

#include "config/text_codec.h"
#include "files/open_file.h"
#include "files/password_file.h"
#include "transfer/publish/record_json.h"

namespace tessaron {

namespace {

// QoS 1 messages handed to the library and not yet acknowledged by the broker.
constexpr size_t InFlightWindow = 200;
constexpr int KeepAliveSeconds = 30;
constexpr unsigned ReconnectFirstDelaySeconds = 1;
constexpr unsigned ReconnectMaxDelaySeconds = 10;
constexpr auto DrainOnCloseLimit = std::chrono::seconds(3);
constexpr int NoAnswerSeconds = 5;

void InitLibraryOnce() {
    static const int once = mosquitto_lib_init();
    (void)once;
}

std::string ConnectError(int rc) {
    if (rc == MOSQ_ERR_ERRNO) return std::strerror(errno);
    if (rc == MOSQ_ERR_EAI) return "unknown host";
    return mosquitto_strerror(rc);
}

}  // namespace

std::unique_ptr<MqttPublisher> MqttPublisher::Open(const MqttSettings& settings, const std::string& host,
                                                   const std::string& topic, const MqttPublisherPorts& ports,
                                                   std::string& error) {
    const BrokerAddress broker = ParseBrokerUrl(settings.Url, error);
    if (!error.empty()) return nullptr;
    std::string password;
    if (!settings.PasswordFile.empty() && !ReadPasswordFile(settings.PasswordFile, password, error))
        return nullptr;
    if (broker.Tls && !settings.CaFile.empty()) {
        std::FILE* ca = OpenFile(settings.CaFile, FileUse::Read, FileKinds::RegularOnly, error);
        if (!ca) {
            error = "cannot read the CA file " + settings.CaFile + ": " + error;
            return nullptr;
        }
        std::fclose(ca);
    }
    std::string clientId = settings.ClientId.empty() ? DefaultClientId(host, topic) : settings.ClientId;
    std::string root = settings.TopicRoot.empty() ? DefaultTopicRoot(host, topic) : settings.TopicRoot;
    while (!root.empty() && root.back() == '/') root.pop_back();
    if (root.empty() || root.find_first_of("+#") != std::string::npos) {
        error = "the topic root \"" + root + "\" must not be empty nor hold + or #";
        return nullptr;
    }
    std::unique_ptr<MqttPublisher> publisher(
        new MqttPublisher(settings, broker, std::move(clientId), std::move(root), ports));
    if (!publisher->Start(password, error)) return nullptr;
    return publisher;
}

MqttPublisher::MqttPublisher(const MqttSettings& settings, const BrokerAddress& broker, std::string clientId,
                             std::string root, const MqttPublisherPorts& ports)
    : settings_(settings),
      broker_(broker),
      clientId_(std::move(clientId)),
      root_(std::move(root)),
      ports_(ports),
      alive_(std::make_shared<MqttPublisher*>(this)) {
    if (settings_.QueueLimit < 1) settings_.QueueLimit = 1;
    if (settings_.Qos != 0) settings_.Qos = 1;
}

bool MqttPublisher::Start(const std::string& password, std::string& error) {
    InitLibraryOnce();
    client_ = mosquitto_new(clientId_.c_str(), true, this);
    if (!client_) {
        error = std::string("cannot create the MQTT client: ") + std::strerror(errno);
        return false;
    }
    mosquitto_max_inflight_messages_set(client_, InFlightWindow);
    // 1 s, 2 s, 3 s ... up to 10 s between attempts.
    mosquitto_reconnect_delay_set(client_, ReconnectFirstDelaySeconds, ReconnectMaxDelaySeconds, false);
    mosquitto_connect_callback_set(client_, &MqttPublisher::OnConnect);
    mosquitto_disconnect_callback_set(client_, &MqttPublisher::OnDisconnect);
    mosquitto_publish_callback_set(client_, &MqttPublisher::OnPublish);
    mosquitto_message_callback_set(client_, &MqttPublisher::OnMessage);

    const std::string statusTopic = root_ + "/status";
    int rc = mosquitto_will_set(client_, statusTopic.c_str(), 7, "offline", 1, true);
    if (rc == MOSQ_ERR_SUCCESS && !settings_.UserName.empty())
        rc = mosquitto_username_pw_set(client_, settings_.UserName.c_str(),
                                       settings_.PasswordFile.empty() ? nullptr : password.c_str());
    if (rc == MOSQ_ERR_SUCCESS && broker_.Tls)
        rc = mosquitto_tls_set(client_, settings_.CaFile.empty() ? nullptr : settings_.CaFile.c_str(),
                               settings_.CaFile.empty() ? "/etc/ssl/certs" : nullptr, nullptr, nullptr,
                               nullptr);
    if (rc != MOSQ_ERR_SUCCESS) {
        error = std::string("cannot set up the MQTT client: ") + mosquitto_strerror(rc);
        return false;
    }

    const std::string where = broker_.Host + ":" + std::to_string(broker_.Port);
    rc = mosquitto_connect_async(client_, broker_.Host.c_str(), broker_.Port, KeepAliveSeconds);
    if (rc != MOSQ_ERR_SUCCESS) {
        const std::string reason = ConnectError(rc);
        std::lock_guard lock(mutex_);
        troubleReported_ = true;
        Report("MQTT: cannot connect to " + where + ": " + reason + "; retrying in the background");
    }
    rc = mosquitto_loop_start(client_);
    if (rc != MOSQ_ERR_SUCCESS) {
        error = std::string("cannot start the MQTT network thread: ") + mosquitto_strerror(rc);
        return false;
    }
    loopStarted_ = true;
    answerWatch_ = std::thread([this, where] {
        std::unique_lock lock(mutex_);
        const bool answered = answered_.wait_for(lock, std::chrono::seconds(NoAnswerSeconds), [this] {
            return watchEnded_ || connected_ || troubleReported_ || lastRefusal_ != 0;
        });
        if (answered) return;
        troubleReported_ = true;
        Report("MQTT: cannot connect to " + where + ": no broker answered within " +
               std::to_string(NoAnswerSeconds) + " s (" +
               (broker_.Tls ? "mqtts:// to a port without TLS?" : "mqtt:// to a TLS port?") +
               "); still trying in the background");
    });
    return true;
}

MqttPublisher::~MqttPublisher() {
    if (answerWatch_.joinable()) {
        {
            std::lock_guard lock(mutex_);
            watchEnded_ = true;
        }
        answered_.notify_all();
        answerWatch_.join();
    }
    *alive_ = nullptr;
    if (client_ && loopStarted_) {
        std::unique_lock lock(mutex_);
        // What is queued gets a short while to reach the broker.
        drained_.wait_for(lock, DrainOnCloseLimit,
                          [this] { return !connected_ || (queue_.empty() && inFlight_.empty()); });
        stopping_ = true;
        if (connected_ && SendLocked(root_ + "/status", "offline", 1, true))
            drained_.wait_for(lock, std::chrono::seconds(1),
                              [this] { return !connected_ || inFlight_.empty(); });
        lock.unlock();
        mosquitto_disconnect(client_);
        mosquitto_loop_stop(client_, false);
    }
    if (client_) mosquitto_destroy(client_);
}

void MqttPublisher::SetCommandHandler(std::function<bool(const std::string&)> handler) {
    commandHandler_ = std::move(handler);
}

void MqttPublisher::RecordDelivered(const DeliveredRecord& record) {
    Enqueue({root_ + "/record", RecordJson(record), false});
    for (size_t i = 0; i < record.Fields.size(); ++i)
        Enqueue(
            {root_ + "/field/" + std::to_string(i + 1), Cp1252ToUtf8(record.Fields[i]), settings_.Retain});
}

void MqttPublisher::SuspendedChanged(bool suspended) {
    std::lock_guard lock(mutex_);
    if (suspended_ == suspended) return;
    suspended_ = suspended;
    PublishStatusLocked();
}

void MqttPublisher::PortStateChanged(PortState state) {
    std::lock_guard lock(mutex_);
    const std::string text = PortStateText(state);
    if (portState_ == text) return;
    portState_ = text;
    PublishPortLocked();
}

void MqttPublisher::PublishPortLocked() {
    if (!connected_ || stopping_ || portState_.empty()) return;
    SendLocked(root_ + "/port", portState_, 1, true);
}

void MqttPublisher::Enqueue(Message message) {
    std::lock_guard lock(mutex_);
    if (queue_.size() >= static_cast<size_t>(settings_.QueueLimit)) {
        queue_.pop_front();
        ++dropped_;
        if (!dropNoticeGiven_) {
            dropNoticeGiven_ = true;
            Report("MQTT: " + std::to_string(settings_.QueueLimit) +
                   " messages are waiting for the broker; the oldest are being dropped");
        }
    }
    queue_.push_back(std::move(message));
    PumpLocked();
}

// Hands queued messages to the library while connected, keeping at most InFlightWindow
// unacknowledged ones, so that the bound applies to what the broker has not yet taken.
void MqttPublisher::PumpLocked() {
    while (connected_ && !stopping_ && !resending_ && !queue_.empty() && inFlight_.size() < InFlightWindow) {
        const Message& m = queue_.front();
        if (!SendLocked(m.Topic, m.Payload, settings_.Qos, m.Retain)) break;  // stays first in the queue
        queue_.pop_front();
    }
    if (queue_.empty() && inFlight_.empty()) drained_.notify_all();
}

bool MqttPublisher::SendLocked(const std::string& topic, const std::string& payload, int qos, bool retain) {
    int mid = 0;
    if (mosquitto_publish(client_, &mid, topic.c_str(), static_cast<int>(payload.size()), payload.data(), qos,
                          retain) != MOSQ_ERR_SUCCESS)
        return false;
    if (qos > 0) inFlight_.insert(mid);
    return true;
}

void MqttPublisher::PublishStatusLocked() {
    if (!connected_ || stopping_) return;
    const char* status = suspended_ ? "suspended" : "online";
    SendLocked(root_ + "/status", status, 1, true);
}

void MqttPublisher::Report(const std::string& line) {
    if (!ports_.Report) return;
    if (!ports_.PostToMainThread) {
        ports_.Report(line);
        return;
    }
    std::weak_ptr<MqttPublisher*> alive = alive_;
    ports_.PostToMainThread([alive, line] {
        if (auto self = alive.lock(); self && *self) (*self)->ports_.Report(line);
    });
}

void MqttPublisher::RunCommand(const std::string& command) {
    const bool ok = commandHandler_ && commandHandler_(Utf8ToCp1252(command));
    Enqueue({root_ + "/execute/result", ok ? "true" : "false", false});
}

void MqttPublisher::OnConnect(mosquitto*, void* data, int rc) {
    auto* self = static_cast<MqttPublisher*>(data);
    const std::string where = self->broker_.Host + ":" + std::to_string(self->broker_.Port);
    std::lock_guard lock(self->mutex_);
    self->answered_.notify_all();
    if (rc != 0) {
        if (rc != self->lastRefusal_) {
            self->lastRefusal_ = rc;
            self->troubleReported_ = true;
            self->Report("MQTT: " + where + " refused the connection: " + mosquitto_connack_string(rc) +
                         "; retrying in the background");
        }
        return;
    }
    self->lastRefusal_ = 0;
    self->connected_ = true;
    if (self->troubleReported_) {
        self->troubleReported_ = false;
        self->Report("MQTT: connected to " + where);
    }
    if (self->dropped_ > self->droppedReported_) {
        self->Report("MQTT: " + std::to_string(self->dropped_ - self->droppedReported_) +
                     " messages were dropped while the broker was away");
        self->droppedReported_ = self->dropped_;
    }
    self->dropNoticeGiven_ = false;
    self->resending_ = !self->inFlight_.empty();
    if (self->settings_.AcceptCommands)
        mosquitto_subscribe(self->client_, nullptr, (self->root_ + "/execute").c_str(), self->settings_.Qos);
    self->PublishStatusLocked();
    self->PublishPortLocked();
    self->PumpLocked();
}

void MqttPublisher::OnDisconnect(mosquitto*, void* data, int rc) {
    auto* self = static_cast<MqttPublisher*>(data);
    std::lock_guard lock(self->mutex_);
    const bool wasConnected = self->connected_;
    self->connected_ = false;
    self->drained_.notify_all();
    self->answered_.notify_all();
    if (rc == 0 || self->stopping_ || self->troubleReported_) return;
    const std::string where = self->broker_.Host + ":" + std::to_string(self->broker_.Port);
    self->troubleReported_ = true;
    if (wasConnected)
        self->Report("MQTT: lost the connection to " + where + "; reconnecting in the background");
    else  // something took the connection but no broker answered on it
        self->Report("MQTT: cannot connect to " + where +
                     ": the connection ended before a broker answered; retrying in the background");
}

void MqttPublisher::OnPublish(mosquitto*, void* data, int mid) {
    auto* self = static_cast<MqttPublisher*>(data);
    std::lock_guard lock(self->mutex_);
    self->inFlight_.erase(mid);
    if (self->inFlight_.empty()) self->resending_ = false;
    self->PumpLocked();
}

void MqttPublisher::OnMessage(mosquitto*, void* data, const mosquitto_message* message) {
    auto* self = static_cast<MqttPublisher*>(data);
    // A retained command would run again at every connect: only live ones are taken.
    if (!self->settings_.AcceptCommands || message->retain || !message->topic ||
        self->root_ + "/execute" != message->topic)
        return;
    std::string command(static_cast<const char*>(message->payload), static_cast<size_t>(message->payloadlen));
    std::weak_ptr<MqttPublisher*> alive = self->alive_;
    if (!self->ports_.PostToMainThread) return;
    self->ports_.PostToMainThread([alive, command] {
        if (auto p = alive.lock(); p && *p) (*p)->RunCommand(command);
    });
}

}  // namespace tessaron
