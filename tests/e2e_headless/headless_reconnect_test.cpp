// `tessaron --headless` while its device is pulled and plugged in again (a pseudo terminal
// closed and a new one put in its place): the records of both devices are logged byte for
// byte, the half-received record of the first is never delivered, and stderr says "device
// lost" and "reconnected" once each.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "e2e_headless/headless_harness.h"

namespace tessaron::e2e {
namespace {

constexpr int WaitMs = 15000;

size_t Count(const std::string& text, const std::string& part) {
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

// Points `link` at `target` in one step, as udev replaces a link.
bool PointLink(const std::string& link, const std::string& target) {
    const std::string fresh = link + ".new";
    ::unlink(fresh.c_str());
    return ::symlink(target.c_str(), fresh.c_str()) == 0 && ::rename(fresh.c_str(), link.c_str()) == 0;
}

std::string Records(const std::string& tag, int count) {
    std::string data;
    for (int r = 0; r < count; ++r) {
        data += tag + " " + std::to_string(r) + "\t";
        for (int c = 0x80; c < 0x100; c += 11) data += static_cast<char>(c);
        data += "\r";
    }
    return data;
}

class HeadlessReconnect : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(home.isValid());
        ASSERT_TRUE(first->Ok());
        ASSERT_TRUE(second->Ok());  // made now, so it does not take the first one's number
        logPath = home.filePath("data.log").toStdString();
        configPath = home.filePath("scale.QR3").toStdString();
        ASSERT_TRUE(SaveConfiguration(LogToDiskConfiguration(logPath), configPath));
    }

    // Waits until stderr (gathered in `messages`) holds `part`.
    bool WaitForMessage(const std::string& part) { return WaitForMessageWithin(part, WaitMs); }
    bool WaitForMessageWithin(const std::string& part, int waitMs) {
        QDeadlineTimer deadline(waitMs);
        while (messages.find(part) == std::string::npos && !deadline.hasExpired() && program.Running()) {
            program.WaitForExit(20);      // lets the process object take in what stderr has
            messages = program.Stderr();  // Stderr() holds everything said so far
        }
        return messages.find(part) != std::string::npos;
    }

    // Logs the first device's records, pulls it with half a record received (its links go with
    // it, as udev removes them), and lets `replug` bring the second one; then logs the second
    // device's records.
    void RunThroughReplug(const std::vector<std::string>& links, const std::function<void()>& replug) {
        ASSERT_TRUE(program.WaitUntilHolding(first->SlavePath(), WaitMs)) << program.Stderr();
        const std::string before = Records("first", 20);
        ASSERT_TRUE(first->Write(before));
        ASSERT_EQ(WaitForFileSize(logPath, before.size(), WaitMs), before);
        ASSERT_TRUE(first->Write("half of a rec"));
        QThread::msleep(300);  // read, and waiting for its end

        first->Unplug();
        for (const std::string& link : links) ::unlink(link.c_str());
        ASSERT_TRUE(WaitForMessage("device lost")) << messages;
        replug();
        ASSERT_TRUE(program.WaitUntilHolding(second->SlavePath(), WaitMs)) << messages << program.Stderr();
        ASSERT_TRUE(WaitForMessage("reconnected")) << messages;

        const std::string after = Records("second", 20);
        ASSERT_TRUE(second->Write(after));
        EXPECT_EQ(WaitForFileSize(logPath, before.size() + after.size(), WaitMs), before + after);

        ASSERT_TRUE(program.Signal(SIGTERM));
        EXPECT_EQ(program.WaitForExit(WaitMs), 0);
        messages = program.Stderr();  // Stderr() holds everything said so far
        EXPECT_EQ(FileContents(logPath), before + after);
        EXPECT_EQ(Count(messages, "device lost"), 1u) << messages;
        EXPECT_EQ(Count(messages, "reconnected"), 1u) << messages;
        EXPECT_EQ(Count(messages, "half-received record was discarded"), 1u) << messages;
        EXPECT_EQ(Count(messages, "Not Available"), 0u) << messages;
    }

    QTemporaryDir home;
    std::unique_ptr<PtyPair> first = std::make_unique<PtyPair>();
    std::unique_ptr<PtyPair> second = std::make_unique<PtyPair>();
    std::string logPath;
    std::string configPath;
    std::string messages;
    HeadlessProcess program{home};
};

TEST_F(HeadlessReconnect, TheMappedLinkPointedAtANewDeviceIsReopened) {
    const std::string link = home.filePath("scale").toStdString();
    ASSERT_TRUE(PointLink(link, first->SlavePath()));
    ASSERT_TRUE(program.Start(configPath, link));
    RunThroughReplug({link}, [&] { ASSERT_TRUE(PointLink(link, second->SlavePath())); });
}

TEST_F(HeadlessReconnect, TheSameAdapterUnderAnotherNameIsFoundByItsStableName) {
    const QString byId = home.filePath("by-id");
    ASSERT_TRUE(QDir().mkpath(byId));
    const std::string stable = (byId + "/usb-Acme_Scale_SN4711-if00-port0").toStdString();
    ASSERT_TRUE(PointLink(stable, first->SlavePath()));
    program.SetEnvironment("TESSARON_SERIAL_BY_ID_DIR", byId);
    // Mapped to the device's own name (ttyUSB0 in a folder of the test), which does not come back:
    // the adapter returns as ttyUSB1.
    ASSERT_TRUE(QDir().mkpath(home.filePath("dev")));
    const std::string node = home.filePath("dev/ttyUSB0").toStdString();
    ASSERT_TRUE(PointLink(node, first->SlavePath()));
    ASSERT_TRUE(program.Start(configPath, node));
    RunThroughReplug({node, stable}, [&] {
        // Another adapter appears first: it is not taken.
        ASSERT_TRUE(PointLink((byId + "/usb-Other_Meter_SN1-if00-port0").toStdString(), second->SlavePath()));
        EXPECT_FALSE(WaitForMessageWithin("reconnected", 1500));
        ::unlink((byId + "/usb-Other_Meter_SN1-if00-port0").toLocal8Bit().constData());
        ASSERT_TRUE(PointLink(home.filePath("dev/ttyUSB1").toStdString(), second->SlavePath()));
        ASSERT_TRUE(PointLink(stable, second->SlavePath()));
    });
}

TEST_F(HeadlessReconnect, WithNoReconnectALostDeviceStaysLost) {
    const std::string link = home.filePath("scale").toStdString();
    ASSERT_TRUE(PointLink(link, first->SlavePath()));
    ASSERT_TRUE(program.Start(configPath, link, {"--no-reconnect"}));
    ASSERT_TRUE(program.WaitUntilHolding(first->SlavePath(), WaitMs)) << program.Stderr();
    first->Unplug();
    ::unlink(link.c_str());
    ASSERT_TRUE(WaitForMessage("nothing more can be read")) << messages;
    ASSERT_TRUE(PointLink(link, second->SlavePath()));
    EXPECT_FALSE(program.WaitUntilHolding(second->SlavePath(), 2500));
    ASSERT_TRUE(program.Signal(SIGTERM));
    EXPECT_EQ(program.WaitForExit(WaitMs), 0);
}

}  // namespace
}  // namespace tessaron::e2e
