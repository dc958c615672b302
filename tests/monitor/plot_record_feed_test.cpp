// The plot's one way in: whole records, the reset, suspend and a reload, heard from a session.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/config_file.h"
#include "monitor/plot_record_feed.h"
#include "runtime/session_fixture.h"
#include "support/temp_folder.h"

namespace tessaron {
namespace {

class SinkLog : public PlotRecordSink {
public:
    std::vector<std::string> Heard;
    void RecordArrived(const DeliveredRecord& r) override {
        std::string line = "#" + r.Number + " " + std::to_string(r.Time.Second) + "s";
        for (const std::string& f : r.Fields) line += " [" + f + "]";
        Heard.push_back(line);
    }
    void SessionReset() override { Heard.emplace_back("reset"); }
    void ConfigurationReloaded() override { Heard.emplace_back("reloaded"); }
    void SuspendChanged(bool suspended) override { Heard.emplace_back(suspended ? "suspended" : "resumed"); }
};

struct FeedRig {
    SessionFixture f;
    SinkLog sink;
    std::unique_ptr<PlotRecordFeed> feed;

    explicit FeedRig(int16_t transferMode = 2) {
        f.Config().RecordStructure = 1;  // delimited by commas
        f.Config().NumFields = 2;
        f.Config().TransferMode = transferMode;
        f.Start();
        feed = std::make_unique<PlotRecordFeed>(*f.session, sink);
        sink.Heard.clear();  // what it hears on joining: acquisition runs
    }
    void Receive(const std::string& bytes, int second) {
        f.clock.Local.Second = second;
        f.device.Incoming += bytes;
        f.Tick();
    }
};

TEST(PlotRecordFeed, HearsEachRecordWholeWithItsNumberAndTime) {
    FeedRig r;
    r.Receive("12.5,g\r1", 7);
    r.Receive("3.0,g\r", 8);
    // The texts as the boxes show them (the last field keeps its CR: no filter drops it).
    EXPECT_EQ(r.sink.Heard, (std::vector<std::string>{"#1 7s [12.5] [g\r]", "#2 8s [13.0] [g\r]"}));
}

TEST(PlotRecordFeed, HearsTheFieldsBeforeTheTransferTranslation) {
    FeedRig r(0);  // Send Keystrokes: the box shows the CR as {ENTER}
    r.Receive("7,kg\r", 1);
    EXPECT_EQ(r.f.view.FieldText[2], "kg{ENTER}");
    EXPECT_EQ(r.sink.Heard, (std::vector<std::string>{"#1 1s [7] [kg\r]"}));
}

TEST(PlotRecordFeed, FollowsResetSuspendAndReload) {
    FeedRig r;
    r.f.session->SuspendToggle();
    r.f.session->SuspendToggle();
    r.f.session->Reset();
    EXPECT_EQ(r.sink.Heard, (std::vector<std::string>{"suspended", "resumed", "reset"}));

    const test_support::TempFolder folder("tessaron-plot-feed");
    ASSERT_TRUE(folder.Made());
    Configuration other;
    other.NumFields = 3;
    other.ConfigFileName = folder.File("other.QR3");
    FakeUserPrompts quiet;
    ASSERT_TRUE(WriteConfigFile(other, {quiet}));
    r.sink.Heard.clear();
    r.f.session->Reload(other.ConfigFileName);
    // The file is read, then the activation empties the boxes.
    EXPECT_EQ(r.sink.Heard, (std::vector<std::string>{"reloaded", "reset"}));

    // Gone with the plot: the session no longer tells it anything.
    r.feed.reset();
    r.sink.Heard.clear();
    r.Receive("1,2\r", 3);
    r.f.session->Reset();
    EXPECT_TRUE(r.sink.Heard.empty());
}

}  // namespace
}  // namespace tessaron
