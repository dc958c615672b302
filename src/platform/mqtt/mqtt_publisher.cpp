#include "platform/mqtt/mqtt_publisher.h"

#include <mosquitto.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <pthread.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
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

// QoS 1 messages handed to the library and not yet acknowledged by the broker: enough that a
// stream at full speed does not wait for acknowledgements (200 held it to 0.7x of what the
// broker takes from mosquitto_pub), few enough that the copies the library keeps stay small.
constexpr size_t InFlightWindow = 1000;
constexpr int KeepAliveSeconds = 30;
constexpr unsigned ReconnectFirstDelaySeconds = 1;
constexpr unsigned ReconnectMaxDelaySeconds = 10;
// A batch of deliveries this long is handed to the network thread without waiting for its end.
constexpr size_t WakeEveryMessages = 64;
// Payload buffers kept for reuse.
constexpr size_t SpareBuffers = 64;
constexpr int IdlePollMs = 1000;
constexpr auto DrainOnCloseLimit = std::chrono::seconds(3);
constexpr int NoAnswerSeconds = 5;
constexpr const char* NetworkThreadName = "mqtt-publish";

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
    struct stat passwordFile {};
    const int passwordMode =
        !settings.PasswordFile.empty() && ::stat(settings.PasswordFile.c_str(), &passwordFile) == 0
            ? static_cast<int>(passwordFile.st_mode & 07777)
            : -1;
    if (ports.Report) {
        for (const std::string& warning : MqttPasswordWarnings(settings, broker, passwordMode))
            ports.Report(warning);
        std::vector<std::string> unknown;
        ParseBrokerCommands(settings.AllowedCommands, &unknown);
        for (const std::string& name : unknown)
            ports.Report("MQTT: AllowedCommands names " + name + ", which is no command; it is left out");
    }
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
    allowedCommands_ = ParseBrokerCommands(settings_.AllowedCommands);
    if (settings_.Qos != 0) settings_.Qos = 1;
    topics_.push_back(root_ + "/record");
}

bool MqttPublisher::Start(const std::string& password, std::string& error) {
    InitLibraryOnce();
    client_ = mosquitto_new(clientId_.c_str(), true, this);
    if (!client_) {
        error = std::string("cannot create the MQTT client: ") + std::strerror(errno);
        return false;
    }
    wake_ = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    if (wake_ < 0) {
        error = std::string("cannot start the MQTT network thread: ") + std::strerror(errno);
        return false;
    }
    mosquitto_max_inflight_messages_set(client_, InFlightWindow);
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
    // From here on only the network thread touches the client.
    network_ = std::thread([this] { Run(); });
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
    if (network_.joinable()) {
        std::unique_lock lock(mutex_);
        // What is queued gets a short while to reach the broker.
        Wake();
        drained_.wait_for(lock, DrainOnCloseLimit, [this] {
            return !connected_ || (queue_.empty() && control_.empty() && inFlight_.empty());
        });
        stopping_ = true;
        if (connected_) {
            control_.push_back({OwnTopic, root_ + "/status", "offline", true, true});
            Wake();
            drained_.wait_for(lock, std::chrono::seconds(1),
                              [this] { return !connected_ || (control_.empty() && inFlight_.empty()); });
        }
        quit_ = true;
        Wake();
        lock.unlock();
        network_.join();
    }
    if (client_) mosquitto_destroy(client_);
    if (wake_ >= 0) ::close(wake_);
}

void MqttPublisher::SetCommandHandler(std::function<bool(const std::string&)> handler) {
    commandHandler_ = std::move(handler);
}

std::string MqttPublisher::TakeBuffer() {
    if (spare_.empty()) return {};
    std::string buffer = std::move(spare_.back());
    spare_.pop_back();
    return buffer;
}

void MqttPublisher::RecordDelivered(const DeliveredRecord& record) {
    std::lock_guard lock(mutex_);
    Message json{RecordTopic, {}, TakeBuffer(), false};
    WriteRecordJson(record, json.Payload);
    EnqueueLocked(std::move(json));
    for (size_t i = 0; i < record.Fields.size(); ++i) {
        Message field{static_cast<int>(i + 1), {}, TakeBuffer(), settings_.Retain};
        field.Payload.clear();
        for (const char c : record.Fields[i]) {
            const auto b = static_cast<unsigned char>(c);
            if (b < 0x80)
                field.Payload += c;
            else
                AppendUtf8(field.Payload, Cp1252ToCodePoint(b));
        }
        EnqueueLocked(std::move(field));
    }
    // A long batch does not wait for its end.
    if (queuedSinceWake_ >= WakeEveryMessages) Wake();
}

void MqttPublisher::EndOfBatch() {
    std::lock_guard lock(mutex_);
    // While a window is open the network thread comes for the records at its end.
    if (queuedSinceWake_ > 0 && !gathering_) Wake();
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

// Told again at every connect: while away, nothing is kept of them.
void MqttPublisher::PublishStatusLocked() {
    if (!connected_ || stopping_) return;
    control_.push_back({OwnTopic, root_ + "/status", suspended_ ? "suspended" : "online", true, true});
    Wake();
}

void MqttPublisher::PublishPortLocked() {
    if (!connected_ || stopping_ || portState_.empty()) return;
    control_.push_back({OwnTopic, root_ + "/port", portState_, true, true});
    Wake();
}

void MqttPublisher::EnqueueLocked(Message message) {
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
    ++queuedSinceWake_;
}

// With the lock held: one write to the network thread's eventfd unless one is on its way.
void MqttPublisher::Wake() {
    queuedSinceWake_ = 0;
    if (woken_ || wake_ < 0) return;
    woken_ = true;
    const uint64_t one = 1;
    (void)!::write(wake_, &one, sizeof one);
}

const std::string& MqttPublisher::TopicOf(const Message& m) {
    if (m.Topic == OwnTopic) return m.OwnTopicName;
    const auto index = static_cast<size_t>(m.Topic);
    while (topics_.size() <= index) topics_.push_back(root_ + "/field/" + std::to_string(topics_.size()));
    return topics_[index];
}

// Hands the status messages and then the queued ones to the library while connected, keeping
// at most InFlightWindow unacknowledged, so that the bound applies to what the broker has not
// yet taken. The lock is let go while the library writes (it may call back).
void MqttPublisher::PublishWaitingLocked(std::unique_lock<std::mutex>& lock) {
    if (!connected_) return;
    std::vector<Message>& batch = batch_;
    batch.clear();
    for (Message& m : control_) batch.push_back(std::move(m));
    control_.clear();
    if (!stopping_ && !resending_)
        while (!queue_.empty() && inFlight_.size() + batch.size() < InFlightWindow) {
            batch.push_back(std::move(queue_.front()));
            queue_.pop_front();
        }
    if (batch.empty()) return;
    lock.unlock();
    // The batch's packets leave together: the socket is corked while the library writes them
    // one by one, so that they go out in as few segments as fit.
    const int sock = mosquitto_socket(client_);
    const bool cork = sock >= 0 && batch.size() > 1;
    const int on = 1, off = 0;
    if (cork) ::setsockopt(sock, IPPROTO_TCP, TCP_CORK, &on, sizeof on);
    std::vector<int>& sent = sent_;
    sent.clear();
    size_t done = 0;
    for (; done < batch.size(); ++done) {
        const Message& m = batch[done];
        const int qos = m.Control ? 1 : settings_.Qos;
        int mid = 0;
        if (mosquitto_publish(client_, &mid, TopicOf(m).c_str(), static_cast<int>(m.Payload.size()),
                              m.Payload.data(), qos, m.Retain) != MOSQ_ERR_SUCCESS)
            break;
        if (qos > 0) sent.push_back(mid);
    }
    if (cork && mosquitto_socket(client_) == sock)
        ::setsockopt(sock, IPPROTO_TCP, TCP_CORK, &off, sizeof off);
    lock.lock();
    inFlight_.insert(sent.begin(), sent.end());
    // What the library did not take (the connection has just gone) stays first, in order; the
    // status and the port state are told again at the next connect.
    for (size_t i = batch.size(); i-- > done;)
        if (!batch[i].Control) queue_.push_front(std::move(batch[i]));
    for (size_t i = 0; i < done && spare_.size() < SpareBuffers; ++i)
        if (batch[i].Topic != OwnTopic) {
            batch[i].Payload.clear();
            spare_.push_back(std::move(batch[i].Payload));
        }
    if (queue_.empty() && control_.empty() && inFlight_.empty()) drained_.notify_all();
}

void MqttPublisher::Reconnect() { mosquitto_reconnect_async(client_); }

// The network thread: waits for work from the main thread (the eventfd) and for the broker
// (the socket), publishes, reads the broker's answers and reconnects after a delay of 1, 2,
// 3 ... up to 10 s when the connection is gone.
void MqttPublisher::Run() {
    pthread_setname_np(pthread_self(), NetworkThreadName);  // for top -H and the measurements
    using Clock = std::chrono::steady_clock;
    const auto since = [](Clock::time_point t) {
        return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - t).count();
    };
    Clock::time_point lastMisc = Clock::now();
    Clock::time_point nextConnect = Clock::now() + std::chrono::seconds(ReconnectFirstDelaySeconds);
    bool ackWait = false;  // acknowledgements are being let gather
    Clock::time_point ackDue{};
    Clock::time_point lastPublish{};
    Clock::time_point windowEnd{};  // while gathering_: when the records waiting go out
    for (;;) {
        bool readNow = true;
        long gatherFor = 0;  // ms until the window's end, while gathering_
        {
            std::unique_lock lock(mutex_);
            if (quit_) break;
            woken_ = false;
            // A record that comes alone goes out at once; while records keep coming they go
            // together, at most one batch every GatherMs, so that a steady stream does not
            // cost a wake-up and a segment per record. While a window is open the main thread
            // does not wake this thread for records: the window's end does, once per batch. A
            // window that ends with nothing waiting closes, and the next record wakes it again.
            // A long queue (a burst, the broker back) goes as fast as the broker takes it.
            const auto now = Clock::now();
            if (!connected_ || stopping_ || (gathering_ && now >= windowEnd && queue_.empty()))
                gathering_ = false;
            const bool mayHold =
                connected_ && control_.empty() && !stopping_ && queue_.size() < WakeEveryMessages;
            if (mayHold && !gathering_ && !queue_.empty() &&
                now - lastPublish < std::chrono::milliseconds(GatherMs)) {
                gathering_ = true;  // the record came soon after the last batch: more will
                windowEnd = lastPublish + std::chrono::milliseconds(GatherMs);
            }
            if (!(mayHold && gathering_ && now < windowEnd)) {
                const size_t before = queue_.size();
                PublishWaitingLocked(lock);
                if (queue_.size() != before) {
                    lastPublish = Clock::now();
                    queuedSinceWake_ = 0;
                    if (gathering_) windowEnd = lastPublish + std::chrono::milliseconds(GatherMs);
                }
            }
            if (gathering_) {
                const auto left = windowEnd - Clock::now();
                gatherFor = std::max<long>(
                    1, static_cast<long>(std::chrono::ceil<std::chrono::milliseconds>(left).count()));
            }
            // Commands, pings and the connect are answered at once; acknowledgements of a
            // steady stream are read in groups, and at once when half the window waits.
            readNow = !connected_ || inFlight_.empty() || inFlight_.size() >= InFlightWindow / 2;
        }
        const int sock = mosquitto_socket(client_);
        pollfd fds[2] = {{wake_, POLLIN, 0}, {sock, 0, 0}};
        long timeout = gatherFor > 0 ? gatherFor : IdlePollMs;
        if (sock >= 0) {
            if (!readNow && !ackWait) {
                ackWait = true;
                ackDue = Clock::now() + std::chrono::milliseconds(AckReadDelayMs);
            }
            const long ackIn = ackWait ? -since(ackDue) : 0;
            if (readNow || ackIn <= 0)
                fds[1].events |= POLLIN;
            else if (gatherFor == 0)  // while gathering they are read at the window's end
                timeout = std::min(timeout, ackIn);
            if (mosquitto_want_write(client_)) fds[1].events |= POLLOUT;
        } else {
            timeout = std::clamp<long>(-since(nextConnect), 0, IdlePollMs);
        }
        if (::poll(fds, sock >= 0 ? 2 : 1, static_cast<int>(timeout)) < 0 && errno != EINTR) continue;
        if (fds[0].revents & POLLIN) {
            uint64_t count = 0;
            (void)!::read(wake_, &count, sizeof count);
        }
        if (sock >= 0) {
            if (fds[1].revents & (POLLIN | POLLERR | POLLHUP)) {
                ackWait = false;
                mosquitto_loop_read(client_, 1);
            }
            if (mosquitto_socket(client_) >= 0 && (fds[1].revents & POLLOUT))
                mosquitto_loop_write(client_, 1);
            if (mosquitto_socket(client_) >= 0 && since(lastMisc) >= 1000) {
                mosquitto_loop_misc(client_);
                lastMisc = Clock::now();
            }
            if (mosquitto_socket(client_) < 0) {
                const unsigned delay =
                    std::min(ReconnectFirstDelaySeconds * (reconnects_ + 1), ReconnectMaxDelaySeconds);
                nextConnect = Clock::now() + std::chrono::seconds(delay);
                ackWait = false;
            }
        } else if (since(nextConnect) >= 0) {
            ++reconnects_;
            Reconnect();
            lastMisc = Clock::now();
            const unsigned delay =
                std::min(ReconnectFirstDelaySeconds * (reconnects_ + 1), ReconnectMaxDelaySeconds);
            nextConnect = Clock::now() + std::chrono::seconds(delay);
        }
    }
    if (mosquitto_socket(client_) >= 0) {
        mosquitto_disconnect(client_);
        if (mosquitto_socket(client_) >= 0 && mosquitto_want_write(client_)) mosquitto_loop_write(client_, 1);
    }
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
    const std::string text = Utf8ToCp1252(command);
    bool ok = false;
    if (BrokerCommandAllowed(allowedCommands_, text)) {
        ok = commandHandler_ && commandHandler_(text);
    } else if (!refusalTold_) {
        // Told once: a caller sending refused commands in a loop must not fill the journal.
        refusalTold_ = true;
        Report("MQTT: the command " + BrokerCommandName(text) +
               " from the broker was refused: AllowedCommands allows only " + settings_.AllowedCommands +
               " (further refusals are not told)");
    }
    std::lock_guard lock(mutex_);
    EnqueueLocked({OwnTopic, root_ + "/execute/result", ok ? "true" : "false", false});
    Wake();
}

// The callbacks run on the network thread, inside the library's reading and writing.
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
    self->reconnects_ = 0;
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
    if (self->queue_.empty() && self->control_.empty() && self->inFlight_.empty())
        self->drained_.notify_all();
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
