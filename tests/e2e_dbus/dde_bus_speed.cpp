// Speed of the data exchange on the session bus (run inside dbus-run-session):
//   records per second that reach a subscriber in another process with none lost, paced at
//   1000 records per second and as fast as the server can send; and the Request round trip.
//   With --headless [N]: tessaron --headless fed by tessaron-instrument with N records every
//   10 ms (default 10: 1000 records per second), followed by a subscriber for 5 seconds.
// Prints the figures; asserts nothing.
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "config/config_file.h"
#include "platform/dbus/dbus_client.h"
#include "platform/dbus/dbus_server.h"
#include "transfer/dde/dde_server.h"

using namespace tessaron;

namespace {

constexpr int Paced = 3000;   // records at 1000 per second
constexpr int Burst = 20000;  // records as fast as they can be sent
constexpr int Requests = 2000;

void Pump(int ms) {
    QDeadlineTimer deadline(ms);
    while (!deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

int Subscriber(const std::string& topic) {
    DBusDataExchangeClient client;
    long long expected = 1, inOrder = 0, outOfOrder = 0;
    QElapsedTimer clock;
    qint64 burstStart = -1, burstEnd = -1;
    auto link = client.Link("Tessaron", topic, "RecordNumber",
                            {[&](const std::string& v) {
                                 const long long n = std::stoll(v);
                                 if (n == expected)
                                     ++inOrder;
                                 else
                                     ++outOfOrder;
                                 expected = n + 1;
                                 if (n == Paced + 1) burstStart = clock.nsecsElapsed();
                                 if (n == Paced + Burst) burstEnd = clock.nsecsElapsed();
                             },
                             {}});
    if (!link) return 2;
    clock.start();
    std::printf("ready\n");
    std::fflush(stdout);
    QDeadlineTimer deadline(120000);
    while (expected <= Paced + Burst && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);

    std::printf("subscriber: %lld records in order, %lld out of order or missing, of %d\n", inOrder,
                outOfOrder, Paced + Burst);
    if (burstStart >= 0 && burstEnd > burstStart)
        std::printf("subscriber: burst received at %.0f records/s\n",
                    (Burst - 1) / ((burstEnd - burstStart) / 1e9));

    QDBusConnection bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, "speed-requests");
    const QString name = QString::fromStdString("org.tessaron.dde.Tessaron." + topic);
    QElapsedTimer requestClock;
    requestClock.start();
    int answered = 0;
    for (int i = 0; i < Requests; ++i) {
        QDBusMessage call = QDBusMessage::createMethodCall(name, "/org/tessaron/dde",
                                                           "org.tessaron.DataExchange1", "Request");
        call << QStringLiteral("Field(2)");
        if (bus.call(call).type() == QDBusMessage::ReplyMessage) ++answered;
    }
    std::printf("subscriber: Request round trip %.1f us (mean of %d, %d answered)\n",
                requestClock.nsecsElapsed() / 1e3 / Requests, Requests, answered);
    return outOfOrder == 0 && inOrder == Paced + Burst ? 0 : 1;
}

struct SilentPrompts : UserPrompts {
    MessageAnswer ShowMessage(const Message& m) override {
        std::fprintf(stderr, "%s\n", m.Text.c_str());
        return MessageAnswer::Ok;
    }
    std::string InputBox(const std::string&, const std::string&, const std::string&) override { return {}; }
    std::string FileDialog(const FileDialogRequest&) override { return {}; }
};

// perReading records every 10 ms: 10 gives a feed of 1000 records per second.
int HeadlessFeed(int perReading) {
    const QString bin = QCoreApplication::applicationDirPath() + "/../../src/";
    QProcess instrument;
    QString text;
    for (int i = 0; i < perReading; ++i) text += "A,12.5,OK\\r\\n";
    instrument.start(bin + "tessaron-instrument", {"--text", text, "--interval", "10"});
    if (!instrument.waitForReadyRead(10000)) return 2;
    const QString pty = QString::fromUtf8(instrument.readLine()).trimmed();

    Configuration c;
    c.ConfigFileName = "/tmp/tessaron-speed-" + std::to_string(QCoreApplication::applicationPid()) + ".QR3";
    c.ComPort = 20;  // COM21
    c.TransferMode = 1;
    c.RecordStructure = 1;
    c.NumFields = 3;
    SilentPrompts prompts;
    if (!WriteConfigFile(c, {prompts})) return 2;
    QProcess tessaron;
    tessaron.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    tessaron.start(bin + "tessaron",
                   {"--headless", QString::fromStdString(c.ConfigFileName), "--port", "COM21=" + pty});

    DBusDataExchangeClient client;
    std::optional<EstablishedLink> link;
    long long first = -1, last = -1, received = 0, gaps = 0;
    QElapsedTimer clock;
    QDeadlineTimer up(10000);
    while (!link && !up.hasExpired()) {
        link = client.Link("Tessaron", "COM21", "RecordNumber",
                           {[&](const std::string& v) {
                                const long long n = std::stoll(v);
                                if (first < 0) {
                                    first = n;
                                    clock.start();
                                } else if (n != last + 1)
                                    ++gaps;
                                last = n;
                                ++received;
                            },
                            {}});
        if (!link) Pump(100);
    }
    if (!link) return 2;
    while (first < 0) Pump(5);
    Pump(5000);
    const double seconds = clock.nsecsElapsed() / 1e9;
    std::printf("headless: %lld records reached the subscriber in %.2f s (%.0f records/s), %lld gaps\n",
                received, seconds, (received - 1) / seconds, gaps);
    tessaron.terminate();
    tessaron.waitForFinished(5000);
    instrument.terminate();
    instrument.waitForFinished(5000);
    std::remove(c.ConfigFileName.c_str());
    return gaps == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc == 3 && std::string(argv[1]) == "--subscribe") return Subscriber(argv[2]);
    if (argc >= 2 && std::string(argv[1]) == "--headless")
        return HeadlessFeed(argc > 2 ? std::atoi(argv[2]) : 10);

    const std::string topic = "Speed" + std::to_string(QCoreApplication::applicationPid());
    DBusDataExchangeServer transport;
    DdeServer server(&transport);
    server.SetFieldCount(3);
    const ExchangeOpenResult open = server.Start(topic);
    if (!open.Ok) {
        std::fprintf(stderr, "cannot serve: %s\n", open.Error.c_str());
        return 2;
    }
    server.SetRecordNumber("0");
    server.SetField(2, "12.5 g");

    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), {"--subscribe", QString::fromStdString(topic)});
    QDeadlineTimer ready(10000);
    while (!child.canReadLine() && !ready.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        child.waitForReadyRead(5);
    }
    child.readLine();

    auto record = [&](int n) {
        server.SetField(1, "A" + std::to_string(n));
        server.SetField(2, "12.5 g");
        server.SetField(3, "OK");
        server.SetRecordNumber(std::to_string(n));
    };
    QElapsedTimer clock;
    clock.start();
    for (int n = 1; n <= Paced; ++n) {
        record(n);
        while (clock.nsecsElapsed() < static_cast<qint64>(n) * 1000000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    }
    std::printf("server: %d records paced at %.0f records/s\n", Paced, Paced / (clock.nsecsElapsed() / 1e9));
    clock.restart();
    for (int n = Paced + 1; n <= Paced + Burst; ++n) {
        record(n);
        if (n % 100 == 0) QCoreApplication::processEvents();
    }
    std::printf("server: %d records sent at %.0f records/s (4 item updates each)\n", Burst,
                Burst / (clock.nsecsElapsed() / 1e9));
    // Served from the event loop, as the running program does, while the subscriber measures.
    if (child.state() != QProcess::NotRunning) {
        QEventLoop loop;
        QObject::connect(&child, &QProcess::finished, &loop, &QEventLoop::quit);
        loop.exec();
    }
    std::fputs(child.readAllStandardOutput().constData(), stdout);
    return child.exitCode();
}
