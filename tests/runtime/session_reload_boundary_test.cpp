// A reload ({CONFIG(, SIGHUP) that comes in the middle of a record takes effect at a record
// boundary: a record whose bytes are all still at hand is framed whole by the new
// configuration; one whose start was framed in an earlier poll is framed to its end by the old
// one first (and dropped whole and counted when it does not end in time). What the device had
// gathered is framed with the new configuration, in order.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "config/config_file.h"
#include "runtime/session_fixture.h"

namespace tessaron {
namespace {

struct ReloadFixture : SessionFixture {
    std::string folder;
    std::string next;

    ReloadFixture() {
        char pattern[] = "/tmp/tessaron-reload-XXXXXX";
        if (mkdtemp(pattern)) folder = pattern;
        // Every record is acknowledged: "A" under the running configuration, "B" under the next.
        Configuration saved;
        saved.ConfigFileName = next = folder + "/Next.QR3";
        saved.TransferMode = 2;
        saved.AckString = "B";
        FakeUserPrompts writePrompts;
        WriteConfigFile(saved, {writePrompts});
        Config().AckString = "A";
        device.DropsInputOnClose = true;  // closing the port loses what the device gathered
    }
    ~ReloadFixture() { std::system(("rm -rf '" + folder + "'").c_str()); }
};

TEST(SessionReloadBoundary, ARecordWhoseBytesAreAtHandIsFramedWholeByTheNewConfiguration) {
    const struct {
        const char* name;
        const char* gatheredAtReload;  // what the device holds when the reload comes
        const char* afterReload;       // what arrives after it
    } cases[] = {
        {"its rest arrives after the reload", "", "tail\rR3\rR4\r"},
        {"its rest and more records are already gathered", "tail\rR3\rR4", "\r"},
        {"the reload comes right before its end", "tail", "\rR3\rR4\r"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ReloadFixture f;
        f.Start();
        f.device.Incoming = "R1\rR2-";
        f.Tick();
        ASSERT_EQ(f.log.Data, "R1\r");

        f.device.Incoming = c.gatheredAtReload;
        f.session->Reload(f.next);
        f.Tick();
        f.device.Incoming += c.afterReload;
        f.Tick(3);
        EXPECT_EQ(f.log.Data, "R1\rR2-tail\rR3\rR4\r");
        EXPECT_EQ(f.device.Written, "ABBB");
        EXPECT_EQ(f.Config().ConfigFileName, f.next);
        EXPECT_EQ(f.session->DroppedAtReload(), 0);
    }
}

// The record began two polls ago: its start is framed already, so it is framed to its end by
// the configuration it began under, and the new one takes over after it.
TEST(SessionReloadBoundary, ARecordBegunInAnEarlierPollEndsUnderTheOldConfiguration) {
    ReloadFixture f;
    f.Start();
    f.device.Incoming = "R1\rR2-";
    f.Tick();
    f.device.Incoming = "mid-";
    f.Tick();
    f.session->Reload(f.next);
    EXPECT_TRUE(f.session->ReloadPending());
    f.device.Incoming = "tail\rR3\r";
    f.Tick(3);
    EXPECT_FALSE(f.session->ReloadPending());
    EXPECT_EQ(f.log.Data, "R1\rR2-mid-tail\rR3\r");
    EXPECT_EQ(f.device.Written, "AAB");
}

TEST(SessionReloadBoundary, ARecordThatDoesNotEndInTimeIsDroppedWholeAndCounted) {
    ReloadFixture f;
    f.Start();
    f.device.Incoming = "R1\rR2-";
    f.Tick();
    f.device.Incoming = "mid-";
    f.Tick();
    f.session->Reload(f.next);
    f.Tick(10);  // half a second: the record may still end
    EXPECT_NE(f.Config().ConfigFileName, f.next);
    f.Tick(60);
    EXPECT_EQ(f.Config().ConfigFileName, f.next);
    EXPECT_EQ(f.session->DroppedAtReload(), 1);
    ASSERT_EQ(f.view.PortStatus.size(), 1u);
    EXPECT_EQ(f.view.PortStatus[0],
              "COM1: the record being received had not ended when the configuration was reloaded; it was "
              "dropped whole");

    f.device.Incoming = "R3\r";
    f.Tick(2);  // the acknowledgement goes out with the next tick
    EXPECT_EQ(f.log.Data, "R1\rR3\r");
    EXPECT_EQ(f.device.Written, "AB");
}

TEST(SessionReloadBoundary, ReloadsThatComeWhileOneWaitsAreOne) {
    struct Reads : SessionParticipant {
        int Count = 0;
        void ConfigurationRead(RuntimeSession&) override { ++Count; }
    } reads;
    ReloadFixture f;
    f.Start();
    f.session->AddParticipant(reads);
    f.device.Incoming = "R1-";
    f.Tick();
    f.device.Incoming = "mid-";
    f.Tick();
    for (int i = 0; i < 5; ++i) f.session->Reload(f.next);
    EXPECT_TRUE(f.session->ReloadPending());
    f.device.Incoming = "end\r";
    f.Tick();
    EXPECT_FALSE(f.session->ReloadPending());
    EXPECT_EQ(f.log.Data, "R1-mid-end\r");
    EXPECT_EQ(reads.Count, 1);
}

}  // namespace
}  // namespace tessaron
