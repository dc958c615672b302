// tessaron --headless publishing a steady stream whose records come closer together than the
// publisher's batches: every record and every field goes out once, in order, as logged, the
// last ones too (nothing waits for a record that never comes).
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <string>
#include <vector>

#include "e2e_headless/headless_harness.h"
#include "e2e_mqtt/mqtt_fixture.h"

namespace tessaron::e2e {
namespace {

constexpr int WaitMs = 20000;
constexpr size_t Readings = 1000;
const std::string Root = "plant/stream";

TEST(MqttStream, EveryRecordAndFieldOfAStreamGoesOutOnceInOrderAsLoggedTheLastOnesToo) {
    for (const char* qos : {"0", "1"}) {
        SCOPED_TRACE(std::string("Qos=") + qos);
        QTemporaryDir home;
        ASSERT_TRUE(home.isValid());
        const std::string logPath = home.filePath("data.log").toStdString();
        const std::string configPath = home.filePath("scale.QR3").toStdString();
        ASSERT_TRUE(SaveConfiguration(LogToDiskConfiguration(logPath), configPath));
        Broker broker(home);
        ASSERT_TRUE(broker.Start());
        Subscriber subscriber(broker.Port(), "watcher");
        ASSERT_TRUE(subscriber.Subscribe(Root + "/#"));
        ASSERT_TRUE(
            WriteMqttSettings(home, {"Url=" + broker.Url(), std::string("Qos=") + qos, "TopicRoot=" + Root}));
        // A reading every millisecond: several records to each batch of the publisher.
        Instrument instrument({"--interval", "1", "--count", QString::number(Readings)});
        ASSERT_FALSE(instrument.Device().empty());
        HeadlessProcess program{home};
        ASSERT_TRUE(program.Start(configPath, instrument.Device()));
        ASSERT_TRUE(program.WaitUntilHolding(instrument.Device(), WaitMs)) << program.Stderr();

        const auto all = [&](const auto&) {
            return subscriber.Payloads(Root + "/record").size() >= Readings &&
                   subscriber.Payloads(Root + "/field/1").size() >= Readings;
        };
        ASSERT_TRUE(subscriber.WaitFor(all, WaitMs)) << program.Stderr();
        const std::vector<std::string> records = subscriber.Payloads(Root + "/record");
        const std::vector<std::string> fields = subscriber.Payloads(Root + "/field/1");
        ASSERT_EQ(records.size(), Readings);
        ASSERT_EQ(fields.size(), Readings);
        std::string published;
        for (size_t i = 0; i < Readings; ++i) {
            ASSERT_EQ(RecordNumberOf(records[i]), static_cast<long>(i + 1)) << i;
            ASSERT_EQ(fields[i], FirstFieldOf(records[i])) << i;
            published += fields[i];
        }
        EXPECT_EQ(FileContents(logPath), published);
        ASSERT_TRUE(program.Signal(SIGTERM));
        EXPECT_EQ(program.WaitForExit(WaitMs), 0);
    }
}

}  // namespace
}  // namespace tessaron::e2e
