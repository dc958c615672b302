#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <regex>
#include <thread>

#include "config/configuration.h"
#include "fakes/fake_clock.h"
#include "fakes/fake_user_prompts.h"
#include "instrument_process.h"
#include "platform/serial/qt_serial_device.h"
#include "serial/com_port_map.h"
#include "serial/serial_driver.h"

namespace tessaron {
namespace {

// Tessaron's side of the cable: the real device under the driver, COM1 mapped to the path
// the instrument printed.
struct Station {
    explicit Station(const std::string& path) { map.SetOverride(1, path); }
    QtSerialDevice device;
    FakeUserPrompts prompts;
    FakeClock clock;
    Configuration config;
    ComPortMap map;
    SerialDriver driver{device, prompts, clock, config, map};

    // Polls like the runtime's tick until `bytes` have come (or 10 s have passed).
    std::string Receive(size_t bytes) {
        std::string got;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (got.size() < bytes && std::chrono::steady_clock::now() < deadline) {
            uint8_t byte = 0;
            while (got.size() < bytes && driver.ReadInputByte(byte) == 1)
                got.push_back(static_cast<char>(byte));
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return got;
    }
};

TEST(Instrument, BalanceReadingsArriveAndRepliesArePrinted) {
    InstrumentProcess instrument({"--interval", "50", "--count", "3"});
    ASSERT_TRUE(instrument.Started());
    const std::string path = instrument.ReadLine();
    ASSERT_THAT(path, ::testing::StartsWith("/dev/"));

    Station s(path);
    ASSERT_TRUE(s.driver.OpenPort());
    const std::regex reading(R"(^ *1[0-9]\.[0-9]{2} g\r\n$)");
    for (int i = 0; i < 3; ++i) {
        const std::string got = s.Receive(12);
        EXPECT_TRUE(std::regex_match(got, reading)) << got;
        EXPECT_EQ(got.size(), 12u);
        s.driver.QueueOutput("ACK" + std::to_string(i) + "\r");
        s.driver.FlushOutputQueue();
    }
    EXPECT_EQ(instrument.Wait(), 0);  // ends by itself after the third reading
    EXPECT_EQ(instrument.Output().substr(path.size() + 1),
              "received: ACK0\\r\nreceived: ACK1\\r\nreceived: ACK2\\r\n");
    s.driver.ClosePort();
}

TEST(Instrument, FixedTextKeepsComingAcrossAReopenAndEndsOnTerm) {
    InstrumentProcess instrument({"--interval", "30", "--text", "A\\x00B\\xFF\\r\\n"});
    const std::string path = instrument.ReadLine();
    ASSERT_FALSE(path.empty());
    const std::string text("A\0B\xFF\r\n", 6);

    Station s(path);
    ASSERT_TRUE(s.driver.OpenPort());
    EXPECT_EQ(s.Receive(6), text);
    s.driver.ClosePort();

    // The instrument keeps the terminal usable: it opens again and the texts go on.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    ASSERT_TRUE(s.driver.OpenPort()) << s.prompts.MessageTexts().front();
    EXPECT_EQ(s.Receive(12), text + text);
    s.driver.ClosePort();

    instrument.Signal(SIGTERM);
    EXPECT_EQ(instrument.Wait(), 0);
}

TEST(Instrument, ReplaysAFileInOrder) {
    const std::string file =
        ::testing::TempDir() + "instrument_replay_" + std::to_string(::getpid()) + ".bin";
    std::string data;
    for (int i = 0; i < 600; ++i) data.push_back(static_cast<char>(i % 256));
    std::ofstream(file, std::ios::binary) << data;

    InstrumentProcess instrument({"--file", file, "--rate", "6000"});
    const std::string path = instrument.ReadLine();
    Station s(path);
    ASSERT_TRUE(s.driver.OpenPort());
    EXPECT_TRUE(s.Receive(data.size()) == data);
    EXPECT_EQ(instrument.Wait(), 0);  // one pass by default
    s.driver.ClosePort();
    std::remove(file.c_str());
}

TEST(Instrument, RefusesABadCommandLine) {
    const std::vector<std::vector<std::string>> cases = {
        {"--interval", "0"},
        {"--text", "\\q"},
        {"--rate", "10"},
        {"--bogus", "1"},
        {"--count"},
        {"--file", "/nonexistent/tessaron-instrument-file"},
        {"--interval", "9223372036854775807"},
        {"--file", "/dev/null", "--rate", "9223372036854775807"},
    };
    for (const auto& args : cases) {
        InstrumentProcess instrument(args);
        const int status = instrument.Wait();
        EXPECT_NE(status, 0) << args[0];
        EXPECT_THAT(instrument.Output(), ::testing::HasSubstr("tessaron-instrument: ")) << args[0];
    }
}

// A usage error is one line, not the whole usage; --version names the program and release.
TEST(Instrument, AUsageErrorIsOneLineAndVersionPrintsTheRelease) {
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"--bogus"}, {"--count"}, {"--text", "a", "--file", "/dev/null"}}) {
        InstrumentProcess instrument(args);
        EXPECT_EQ(instrument.Wait(), 2) << args[0];
        const std::string out = instrument.Output();
        EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 1) << out;
        EXPECT_THAT(out, ::testing::EndsWith("; try --help\n")) << out;
    }
    for (const char* option : {"--version", "-V"}) {
        InstrumentProcess instrument({option});
        EXPECT_EQ(instrument.Wait(), 0);
        EXPECT_EQ(instrument.Output(),
                  std::string("tessaron-instrument (Tessaron) ") + TESSARON_VERSION + "\n");
    }
}

// An unknown option is named as such, with or without something after it.
TEST(Instrument, AnUnknownOptionIsNamedAsSuch) {
    for (const std::vector<std::string>& args :
         std::vector<std::vector<std::string>>{{"--bogus"}, {"--bogus", "1"}, {"--interval", "5", "-x"}}) {
        InstrumentProcess instrument(args);
        EXPECT_EQ(instrument.Wait(), 2) << args.back();
        const std::string unknown = args.size() == 3 ? "-x" : "--bogus";
        EXPECT_THAT(instrument.Output(),
                    ::testing::HasSubstr("tessaron-instrument: unknown option " + unknown))
            << args.back();
    }
}

// A --file that cannot be read as a whole (a folder, say) is a clear refusal, not a crash.
TEST(Instrument, AFileThatCannotBeReadIsRefusedWithStatusOne) {
    InstrumentProcess instrument({"--file", "/"});
    EXPECT_EQ(instrument.Wait(), 1);
    EXPECT_THAT(instrument.Output(),
                ::testing::HasSubstr("tessaron-instrument: cannot read /: Is a directory"));
}

}  // namespace
}  // namespace tessaron
