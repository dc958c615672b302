// tessaron --headless in DDE Server mode, fed by tessaron-instrument on a pseudo terminal,
// seen from other programs on the session bus.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <memory>

#include "bus_support.h"
#include "config/config_file.h"
#include "fakes/fake_user_prompts.h"
#include "platform/dbus/bus_names.h"
#include "platform/dbus/dbus_client.h"

namespace tessaron {
namespace {

const QString Tessaron = TESSARON_BINARY_DIR "/src/tessaron";
const QString Instrument = TESSARON_BINARY_DIR "/src/tessaron-instrument";

// A running child program whose output is gathered while the event loop runs.
struct Child {
    QProcess Process;
    std::string Out;

    void Start(const QString& program, const QStringList& args) {
        Process.setProcessChannelMode(QProcess::SeparateChannels);
        Process.start(program, args);
    }
    std::string Gather() {
        Out += Process.readAllStandardOutput().toStdString();
        return Out;
    }
    bool Has(const std::string& text) { return Gather().find(text) != std::string::npos; }
    ~Child() {
        if (Process.state() != QProcess::NotRunning) {
            Process.terminate();
            if (!Process.waitForFinished(5000)) Process.kill();
            Process.waitForFinished(5000);
        }
    }
};

// An instrument sending `text` every `intervalMs`; its pty path once it is up.
std::string StartInstrument(Child& child, const QString& text, int intervalMs) {
    child.Start(Instrument, {"--text", text, "--interval", QString::number(intervalMs)});
    std::string path;
    WaitFor([&] {
        const std::string out = child.Gather();
        const auto end = out.find('\n');
        if (end == std::string::npos) return false;
        path = out.substr(0, end);
        child.Out.erase(0, end + 1);
        return true;
    });
    return path;
}

// Three comma-separated fields ended by CR, served in DDE Server mode.
std::string WriteDdeConfig(const QTemporaryDir& dir, const std::string& name, int comPort,
                           const std::string& ddeCmdTopic = {}, const std::string& ddeCommand = {},
                           const std::string& ackString = {}) {
    Configuration c;
    c.ConfigFileName = dir.filePath(QString::fromStdString(name)).toStdString();
    c.ComPort = static_cast<int16_t>(comPort);
    c.TransferMode = 1;
    c.RecordStructure = 1;
    c.NumFields = 3;
    c.Delimiter = ",";
    c.DdeCmdApp = "Tessaron";
    c.DdeCmdTopic = ddeCmdTopic;
    c.DdeCommand = ddeCommand;
    c.AckString = ackString;
    FakeUserPrompts prompts;
    EXPECT_TRUE(WriteConfigFile(c, {prompts}));
    return c.ConfigFileName;
}

// The same record definition in Log To Disk mode, logging into dir.
std::string WriteLogConfig(const QTemporaryDir& dir, const std::string& name, int comPort,
                           const std::string& ackString = {}) {
    Configuration c;
    c.ConfigFileName = dir.filePath(QString::fromStdString(name)).toStdString();
    c.ComPort = static_cast<int16_t>(comPort);
    c.TransferMode = 2;
    c.LogFileName = dir.filePath("records.log").toStdString();
    c.RecordStructure = 1;
    c.NumFields = 3;
    c.Delimiter = ",";
    c.AckString = ackString;
    FakeUserPrompts prompts;
    EXPECT_TRUE(WriteConfigFile(c, {prompts}));
    return c.ConfigFileName;
}

std::string FileText(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
}

bool NameOnBus(const std::string& name) {
    return QDBusConnection::sessionBus()
        .interface()
        ->isServiceRegistered(QString::fromStdString(name))
        .value();
}

TEST(HeadlessDataExchange, ServesRecordsAndTakesCommands) {
    REQUIRE_SESSION_BUS();
    QTemporaryDir dir;
    Child instrument;
    const std::string pty = StartInstrument(instrument, "A,12.5,OK\\r\\n", 20);
    ASSERT_FALSE(pty.empty());
    const std::string config = WriteDdeConfig(dir, "scale.QR3", 6);  // COM7

    Child tessaron;
    tessaron.Start(Tessaron, {"--headless", QString::fromStdString(config), "--port",
                              QString::fromStdString("COM7=" + pty)});
    const std::string busName = DataExchangeBusName("Tessaron", "COM7");
    ASSERT_TRUE(WaitFor([&] { return NameOnBus(busName); }))
        << tessaron.Process.readAllStandardError().toStdString();

    // A subscriber sees every record's number, in order.
    DBusDataExchangeClient client;
    std::vector<long long> numbers;
    auto link = client.Link("Tessaron", "COM7", "RecordNumber",
                            {[&](const std::string& v) { numbers.push_back(std::stoll(v)); }, {}});
    ASSERT_TRUE(link);
    ASSERT_TRUE(WaitFor([&] { return numbers.size() >= 20; }));
    for (std::size_t i = 1; i < numbers.size(); ++i) ASSERT_EQ(numbers[i], numbers[i - 1] + 1) << i;

    const ProcessResult field = GdbusCall(busName, "Request", {"Field(2)"});
    EXPECT_EQ(field.Out, "('12.5',)\n") << field.Err;
    // How many records came and when the last did: asked after the number, so at least as many.
    const std::string count = GdbusCall(busName, "Request", {"RecordCount"}).Out;
    ASSERT_TRUE(count.size() > 5 && count.rfind("('", 0) == 0) << count;
    EXPECT_GE(std::stoll(count.substr(2)), numbers.back()) << count;
    const std::string last = GdbusCall(busName, "Request", {"LastRecordTime"}).Out;
    EXPECT_TRUE(QRegularExpression(R"(^\('\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}[+-]\d\d:\d\d',\)\n$)")
                    .match(QString::fromStdString(last))
                    .hasMatch())
        << last;

    EXPECT_EQ(GdbusCall(busName, "Execute", {"{SEND(Hello)}"}).Out, "(true,)\n");
    EXPECT_TRUE(WaitFor([&] { return instrument.Has("received: Hello"); })) << instrument.Out;
    EXPECT_EQ(GdbusCall(busName, "Execute", {"{FOO}"}).Out, "(false,)\n");

    // The quit command ends the run cleanly and the name leaves the bus.
    EXPECT_EQ(GdbusCall(busName, "Execute", {"{APPEXIT}"}).Out, "(true,)\n");
    ASSERT_TRUE(WaitFor([&] { return tessaron.Process.state() == QProcess::NotRunning; }));
    EXPECT_EQ(tessaron.Process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(tessaron.Process.exitCode(), 0);
    EXPECT_FALSE(NameOnBus(busName));
}

TEST(HeadlessDataExchange, SecondTessaronIsTheExecuteTarget) {
    REQUIRE_SESSION_BUS();
    QTemporaryDir dir;
    Child sourceDevice, targetDevice;
    const std::string sourcePty = StartInstrument(sourceDevice, "B,1,2\\r\\n", 50);
    const std::string targetPty = StartInstrument(targetDevice, "Z\\r\\n", 100000);
    ASSERT_FALSE(sourcePty.empty());
    ASSERT_FALSE(targetPty.empty());

    // The target serves COM9; after each record the source tells it to send a line "Ping".
    Child target;
    target.Start(Tessaron, {"--headless", QString::fromStdString(WriteDdeConfig(dir, "target.QR3", 8)),
                            "--port", QString::fromStdString("COM9=" + targetPty)});
    ASSERT_TRUE(WaitFor([&] { return NameOnBus(DataExchangeBusName("Tessaron", "COM9")); }));

    Child source;
    source.Start(
        Tessaron,
        {"--headless",
         QString::fromStdString(WriteDdeConfig(dir, "source.QR3", 9, "COM9", "{SENDOUT('Ping',13,10)}")),
         "--port", QString::fromStdString("COM10=" + sourcePty)});
    EXPECT_TRUE(WaitFor([&] { return targetDevice.Has("received: Ping"); }, 20000))
        << targetDevice.Out << source.Process.readAllStandardError().toStdString();
}

TEST(HeadlessDataExchange, SubscriberMissesNoRecordOfAThousandPerSecondFeed) {
    REQUIRE_SESSION_BUS();
    QTemporaryDir dir;
    Child instrument;
    const std::string pty = StartInstrument(instrument, "A,12.5,OK\\r\\n", 1);
    ASSERT_FALSE(pty.empty());
    Child tessaron;
    tessaron.Start(Tessaron, {"--headless", QString::fromStdString(WriteDdeConfig(dir, "fast.QR3", 10)),
                              "--port", QString::fromStdString("COM11=" + pty)});
    ASSERT_TRUE(WaitFor([&] { return NameOnBus(DataExchangeBusName("Tessaron", "COM11")); }));

    DBusDataExchangeClient client;
    std::vector<long long> numbers;
    auto link = client.Link("Tessaron", "COM11", "RecordNumber",
                            {[&](const std::string& v) { numbers.push_back(std::stoll(v)); }, {}});
    ASSERT_TRUE(link);
    ASSERT_TRUE(WaitFor([&] { return numbers.size() >= 3000; }, 60000)) << numbers.size();
    for (std::size_t i = 1; i < numbers.size(); ++i) ASSERT_EQ(numbers[i], numbers[i - 1] + 1) << i;
}

// The date and time are on the bus headless as on the desktop: the current time in
// DateTimeFormat, changed every second while ShowDateTime is on.
TEST(HeadlessDataExchange, TheDateTimeItemHoldsTheTimeAndChangesEverySecond) {
    REQUIRE_SESSION_BUS();
    QTemporaryDir dir;
    Child instrument;
    const std::string pty = StartInstrument(instrument, "A,1,2\\r\\n", 1000);
    ASSERT_FALSE(pty.empty());
    const std::string config = WriteDdeConfig(dir, "clock.QR3", 13);
    {
        Configuration c;
        FakeUserPrompts prompts;
        c.ConfigFileName = config;
        ASSERT_TRUE(ReadConfigFile(c, {prompts}).Complete);
        c.ShowDateTime = true;
        c.DateTimeFormat = "yyyy-mm-dd hh:nn:ss";
        ASSERT_TRUE(WriteConfigFile(c, {prompts}));
    }
    Child tessaron;
    tessaron.Start(Tessaron, {"--headless", QString::fromStdString(config), "--port",
                              QString::fromStdString("COM14=" + pty)});
    const std::string busName = DataExchangeBusName("Tessaron", "COM14");
    ASSERT_TRUE(WaitFor([&] { return NameOnBus(busName); }))
        << tessaron.Process.readAllStandardError().toStdString();

    DBusDataExchangeClient client;
    std::vector<std::string> shown;
    auto link =
        client.Link("Tessaron", "COM14", "DateTime", {[&](const std::string& v) { shown.push_back(v); }, {}});
    ASSERT_TRUE(link);
    ASSERT_TRUE(WaitFor([&] { return shown.size() >= 3; }, 10000)) << shown.size();
    const QRegularExpression form("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d$");
    for (const std::string& text : shown)
        EXPECT_TRUE(form.match(QString::fromStdString(text)).hasMatch()) << text;
    EXPECT_NE(shown[1], shown[2]);  // a new second each time
    const ProcessResult now = GdbusCall(busName, "Request", {"DateTime"});
    EXPECT_TRUE(QRegularExpression("^\\('\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d',\\)\\n$")
                    .match(QString::fromStdString(now.Out))
                    .hasMatch())
        << now.Out << now.Err;
}

// The items and commands are there in every transfer mode, as in the desktop program.
TEST(HeadlessDataExchange, ALogToDiskRunServesTheItemsAndTakesCommandsToo) {
    REQUIRE_SESSION_BUS();
    QTemporaryDir dir;
    Child instrument;
    const std::string pty = StartInstrument(instrument, "A,12.5,OK\\r\\n", 20);
    ASSERT_FALSE(pty.empty());
    Child tessaron;
    tessaron.Start(Tessaron, {"--headless", QString::fromStdString(WriteLogConfig(dir, "logged.QR3", 12)),
                              "--port", QString::fromStdString("COM13=" + pty)});
    const std::string busName = DataExchangeBusName("Tessaron", "COM13");
    ASSERT_TRUE(WaitFor([&] { return NameOnBus(busName); }))
        << tessaron.Process.readAllStandardError().toStdString();
    ASSERT_TRUE(WaitFor([&] { return GdbusCall(busName, "Request", {"Field(2)"}).Out == "('12.5',)\n"; }));
    EXPECT_EQ(GdbusCall(busName, "Execute", {"{SEND(Hello)}"}).Out, "(true,)\n");
    EXPECT_TRUE(WaitFor([&] { return instrument.Has("received: Hello"); })) << instrument.Out;
    EXPECT_EQ(GdbusCall(busName, "Execute", {"{APPEXIT}"}).Out, "(true,)\n");
    ASSERT_TRUE(WaitFor([&] { return tessaron.Process.state() == QProcess::NotRunning; }));
    EXPECT_EQ(tessaron.Process.exitCode(), 0);
    EXPECT_NE(FileText(dir.filePath("records.log")).find("A12.5OK"), std::string::npos);
}

// Without a bus, in DDE Server mode and in the others (where the items exist too).
class WithoutABus : public ::testing::TestWithParam<int> {};

TEST_P(WithoutABus, RecordsAreStillProcessedAndThatIsSaidOnce) {
    QTemporaryDir dir;
    Child instrument;
    const std::string pty = StartInstrument(instrument, "A,1,2\\r\\n", 20);
    ASSERT_FALSE(pty.empty());
    Child tessaron;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/tessaron-no-bus");
    tessaron.Process.setProcessEnvironment(env);
    // The acknowledgement after each record shows that records are processed.
    const std::string config = GetParam() == 1 ? WriteDdeConfig(dir, "nobus.QR3", 11, {}, {}, "K\r\n")
                                               : WriteLogConfig(dir, "nobus.QR3", 11, "K\r\n");
    tessaron.Start(Tessaron, {"--headless", QString::fromStdString(config), "--port",
                              QString::fromStdString("COM12=" + pty)});
    ASSERT_TRUE(WaitFor([&] {
        const std::string out = instrument.Gather();
        std::size_t n = 0;
        for (auto at = out.find("received: K"); at != std::string::npos; at = out.find("received: K", at + 1))
            ++n;
        return n >= 5;
    })) << instrument.Out;
    EXPECT_EQ(tessaron.Process.state(), QProcess::Running);
    tessaron.Process.terminate();
    ASSERT_TRUE(tessaron.Process.waitForFinished(10000));
    EXPECT_EQ(tessaron.Process.exitCode(), 0);
    const std::string err = tessaron.Process.readAllStandardError().toStdString();
    const std::string notice = "data exchange is not available";
    const auto first = err.find(notice);
    ASSERT_NE(first, std::string::npos) << err;
    EXPECT_EQ(err.find(notice, first + 1), std::string::npos) << err;
    EXPECT_NE(err.find("no D-Bus session bus"), std::string::npos) << err;
}

INSTANTIATE_TEST_SUITE_P(HeadlessDataExchange, WithoutABus, ::testing::Values(1, 2),
                         [](const ::testing::TestParamInfo<int>& mode) {
                             return mode.param == 1 ? "DdeServer" : "LogToDisk";
                         });

}  // namespace
}  // namespace tessaron

namespace tessaron {
namespace {

// {CONFIG( names a file from another program: a FIFO nobody writes, or the program's own
// stdin (a pipe whose writer never writes), must be refused at once; the bus keeps being
// served and SIGTERM still ends the run.
TEST(HeadlessDataExchange, ConfigCommandOnAFifoOrStdinIsRefusedWithoutFreezing) {
    REQUIRE_SESSION_BUS();
    QTemporaryDir dir;
    Child instrument;
    const std::string pty = StartInstrument(instrument, "A,7.5,OK\\r\\n", 20);
    ASSERT_FALSE(pty.empty());
    // COM15: no other test on this bus serves it (a second server of one name would answer).
    const std::string config = WriteDdeConfig(dir, "fifo.QR3", 14);
    const std::string fifo = dir.filePath("pipe.QR3").toStdString();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);

    Child tessaron;
    tessaron.Start(Tessaron, {"--headless", QString::fromStdString(config), "--port",
                              QString::fromStdString("COM15=" + pty)});
    const std::string busName = DataExchangeBusName("Tessaron", "COM15");
    ASSERT_TRUE(WaitFor([&] { return NameOnBus(busName); }))
        << tessaron.Process.readAllStandardError().toStdString();
    ASSERT_TRUE(WaitFor([&] { return GdbusCall(busName, "Request", {"Field(2)"}).Out == "('7.5',)\n"; }));

    for (const std::string& path : {fifo, std::string("/dev/stdin")}) {
        const ProcessResult refused =
            GdbusCall(busName, "Execute", {QString::fromStdString("{CONFIG(" + path + ")}")});
        EXPECT_EQ(refused.Out, "(false,)\n") << path << ": " << refused.Err;
        const ProcessResult field = GdbusCall(busName, "Request", {"Field(2)"});
        EXPECT_EQ(field.Out, "('7.5',)\n") << path << ": " << field.Err;
    }
    tessaron.Process.terminate();
    ASSERT_TRUE(tessaron.Process.waitForFinished(5000));
    EXPECT_EQ(tessaron.Process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(tessaron.Process.exitCode(), 0);
}

}  // namespace
}  // namespace tessaron
