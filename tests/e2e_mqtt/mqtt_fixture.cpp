#include "e2e_mqtt/mqtt_fixture.h"

#include <mosquitto.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QThread>
#include <cstdlib>
#include <fstream>

namespace tessaron::e2e {

namespace {

int FreeLoopbackPort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    int port = 0;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        port = ntohs(address.sin_port);
    ::close(fd);
    return port;
}

bool Accepts(int port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<uint16_t>(port));
    const bool ok = ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return ok;
}

struct LibraryInit {
    LibraryInit() { mosquitto_lib_init(); }
};

}  // namespace

Broker::Broker(const QTemporaryDir& dir, const std::string& passwordFile)
    : folder_(dir.filePath("broker").toStdString()), port_(FreeLoopbackPort()) {
    QDir().mkpath(QString::fromStdString(folder_));
    config_ = folder_ + "/mosquitto.conf";
    std::ofstream out(config_);
    out << "listener " << port_ << " 127.0.0.1\n";
    if (passwordFile.empty())
        out << "allow_anonymous true\n";
    else
        out << "allow_anonymous false\npassword_file " << passwordFile << "\n";
    // Sessions survive a restart, and a subscriber that is away gets everything afterwards.
    out << "persistence true\npersistence_location " << folder_ << "/\n";
    out << "max_queued_messages 0\nlog_dest none\n";
    // Run as whoever starts it (a broker started as root would otherwise drop to "mosquitto").
    if (const char* user = std::getenv("USER"); user && *user)
        out << "user " << user << "\n";
    else if (::getuid() == 0)
        out << "user root\n";
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
}

Broker::~Broker() { Stop(); }

bool Broker::Start() {
    process_.start("mosquitto", {"-c", QString::fromStdString(config_)});
    if (!process_.waitForStarted(10000)) return false;
    QDeadlineTimer deadline(10000);
    while (!deadline.hasExpired()) {
        if (Accepts(port_)) return true;
        if (process_.state() == QProcess::NotRunning) return false;
        QThread::msleep(20);
    }
    return false;
}

void Broker::Stop() {
    if (process_.state() == QProcess::NotRunning) return;
    process_.terminate();
    if (!process_.waitForFinished(10000)) {
        process_.kill();
        process_.waitForFinished(5000);
    }
}

Subscriber::Subscriber(int port, const std::string& clientId, bool persistentSession) {
    static LibraryInit init;
    client_ = mosquitto_new(clientId.c_str(), !persistentSession, this);
    mosquitto_message_callback_set(client_, &Subscriber::OnMessage);
    mosquitto_reconnect_delay_set(client_, 1, 1, false);
    mosquitto_connect(client_, "127.0.0.1", port, 30);
    mosquitto_loop_start(client_);
}

Subscriber::~Subscriber() {
    mosquitto_disconnect(client_);
    mosquitto_loop_stop(client_, true);
    mosquitto_destroy(client_);
}

bool Subscriber::Subscribe(const std::string& topicFilter) {
    return mosquitto_subscribe(client_, nullptr, topicFilter.c_str(), 1) == MOSQ_ERR_SUCCESS;
}

bool Subscriber::Publish(const std::string& topic, const std::string& payload) {
    return mosquitto_publish(client_, nullptr, topic.c_str(), static_cast<int>(payload.size()),
                             payload.data(), 1, false) == MOSQ_ERR_SUCCESS;
}

void Subscriber::OnMessage(mosquitto*, void* data, const mosquitto_message* message) {
    auto* self = static_cast<Subscriber*>(data);
    std::lock_guard lock(self->mutex_);
    self->messages_.push_back(
        {message->topic,
         std::string(static_cast<const char*>(message->payload), static_cast<size_t>(message->payloadlen)),
         message->retain});
}

std::vector<ReceivedMessage> Subscriber::Messages() {
    std::lock_guard lock(mutex_);
    return messages_;
}

std::vector<std::string> Subscriber::Payloads(const std::string& topic) {
    std::vector<std::string> payloads;
    for (const ReceivedMessage& m : Messages())
        if (m.Topic == topic) payloads.push_back(m.Payload);
    return payloads;
}

bool Subscriber::WaitFor(const std::function<bool(const std::vector<ReceivedMessage>&)>& pred, int waitMs) {
    QDeadlineTimer deadline(waitMs);
    while (true) {
        if (pred(Messages())) return true;
        if (deadline.hasExpired()) return false;
        QThread::msleep(20);
    }
}

Instrument::Instrument(const QStringList& options) {
    process_.start(TESSARON_INSTRUMENT, options);
    if (!process_.waitForStarted(10000)) return;
    QDeadlineTimer deadline(10000);
    while (!process_.canReadLine() && !deadline.hasExpired()) process_.waitForReadyRead(100);
    device_ = process_.readLine().trimmed().toStdString();
}

Instrument::~Instrument() {
    process_.terminate();
    if (!process_.waitForFinished(5000)) process_.kill();
    process_.waitForFinished(5000);
}

std::string Instrument::Output() {
    process_.waitForReadyRead(10);
    output_ += process_.readAllStandardOutput().toStdString();
    return output_;
}

bool WriteMqttSettings(const QTemporaryDir& home, const std::vector<std::string>& lines) {
    const QString folder = home.filePath("config/Tessaron");
    if (!QDir().mkpath(folder)) return false;
    std::ofstream out((folder + "/Tessaron.ini").toStdString());
    out << "[Mqtt]\n";
    for (const std::string& line : lines) out << line << "\n";
    return static_cast<bool>(out);
}

std::string FirstFieldOf(const std::string& json) {
    const std::string start = "\"fields\":[\"";
    size_t i = json.find(start);
    if (i == std::string::npos) return {};
    std::string text;
    for (i += start.size(); i < json.size() && json[i] != '"'; ++i) {
        if (json[i] != '\\' || i + 1 >= json.size()) {
            text += json[i];
            continue;
        }
        const char e = json[++i];
        if (e == 'r')
            text += '\r';
        else if (e == 'n')
            text += '\n';
        else if (e == 't')
            text += '\t';
        else if (e == 'u' && i + 4 < json.size()) {
            text += static_cast<char>(std::stoi(json.substr(i + 1, 4), nullptr, 16));
            i += 4;
        } else
            text += e;
    }
    return text;
}

long RecordNumberOf(const std::string& json) {
    const std::string start = "{\"record\":";
    if (json.rfind(start, 0) != 0) return -1;
    return std::strtol(json.c_str() + start.size(), nullptr, 10);
}

}  // namespace tessaron::e2e
