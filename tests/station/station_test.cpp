// The composition root of a run on fakes: which parts a station wires for the desktop
// program and for headless, and the keystroke target it opens for Send Keystrokes.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QThread>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "app/station/station.h"
#include "fakes/fake_data_exchange.h"
#include "fakes/fake_hot_key_registrar.h"
#include "fakes/fake_keystroke_transfer.h"
#include "platform/database/sqlite_database.h"
#include "runtime/session_fixture.h"

namespace tessaron {
namespace {

struct StationRig : SessionFixture {
    FakeDataExchangeServer bus;
    FakeHotKeyRegistrar hotKeys;
    std::vector<std::string> opened;  // every attempt to open the keystroke target
    std::string refusal;              // the next attempt fails with this reason
    StationBackends backends;

    StationRig() {
        backends.ExchangeServer = &bus;
        backends.HotKeys = &hotKeys;
        backends.OpenKeystrokes = [this](std::string& reason) -> std::shared_ptr<KeystrokeTransfer> {
            opened.emplace_back(refusal.empty() ? "opened" : "refused");
            reason = refusal;
            return refusal.empty() ? std::make_shared<FakeKeystrokeTransfer>(1) : nullptr;
        };
    }
    std::vector<std::string> reported;
    std::unique_ptr<Station> Start(bool everyMode) {
        backends.ExchangeInEveryMode = everyMode;
        app.SetMode(ActivationMode::Normal);
        app.Serial().OpenPort();
        StationOptions options;
        options.Log = &log;
        options.Report = [this](const std::string& line) { reported.push_back(line); };
        return std::make_unique<Station>(app, view, backends, options);
    }
};

TEST(Station, ServesDataExchangeInEveryModeOrOnlyInDdeServerModeAsItsBackendsSay) {
    struct Case {
        const char* name;
        bool everyMode;
        int16_t transferMode;
        bool served;
    };
    const Case cases[] = {
        {"every mode, Log To Disk", true, 2, true},
        {"only DDE Server, Log To Disk", false, 2, false},
        {"only DDE Server, DDE Server", false, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StationRig rig;
        rig.Config().TransferMode = c.transferMode;
        rig.Config().HotKeyCode[0] = 0x74;
        rig.Config().HotKeyAction[0] = 4;
        auto station = rig.Start(c.everyMode);
        station->Activate();
        EXPECT_EQ(!rig.bus.Topic.empty(), c.served);
        EXPECT_EQ(station->DataExchange().Execute("{SUSPEND}"), c.served);
        EXPECT_EQ(station->Session().IsSuspended(), c.served);
        // Hot keys and the record delivery belong to every run.
        EXPECT_EQ(rig.hotKeys.Registered.size(), 1u);
        rig.device.Incoming = "12.5\r";
        if (c.served) station->Session().SuspendToggle();
        station->Session().RunTick();
        EXPECT_EQ(rig.view.RecordNumber, "1");
        station->Session().Unload();
    }
}

TEST(Station, OpensTheKeystrokeTargetForSendKeystrokesOnlyAndTellsWhyNot) {
    StationRig rig;
    rig.Config().TransferMode = 2;
    auto station = rig.Start(true);
    EXPECT_EQ(station->Prepare(), "");
    EXPECT_TRUE(rig.opened.empty());  // Log To Disk types nothing

    rig.Config().TransferMode = 0;
    rig.refusal = "Send Keystrokes needs an X display";
    EXPECT_EQ(station->Prepare(), "Send Keystrokes needs an X display");

    // A reload into Send Keystrokes mode where it cannot be opened says so and goes on.
    station->Activate();
    ASSERT_EQ(rig.prompts.Messages.size(), 1u);
    EXPECT_EQ(rig.prompts.Messages[0].Text, "Send Keystrokes needs an X display");
    EXPECT_EQ(rig.prompts.Messages[0].Detail, "Records of this configuration are shown but not typed.");

    rig.refusal.clear();
    EXPECT_EQ(station->Prepare(), "");
    EXPECT_EQ(station->Prepare(), "");  // opened once
    EXPECT_EQ(rig.opened, (std::vector<std::string>{"refused", "refused", "opened"}));
    station->Session().Unload();
}

// The readings database's lines and state reach the main thread through the event loop.
bool RunEventsUntil(const std::function<bool()>& condition) {
    static int argc = 1;
    static char name[] = "test_station";
    static char* argv[] = {name, nullptr};
    static QCoreApplication* app = QCoreApplication::instance() ? nullptr : new QCoreApplication(argc, argv);
    (void)app;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!condition() && std::chrono::steady_clock::now() < until) {
        QCoreApplication::processEvents();
        QThread::msleep(2);
    }
    return condition();
}

TEST(Station, EveryRunWritesIntoTheSettingsDatabaseAndServesItsStateAsDatabaseState) {
    QTemporaryDir folder;
    struct Case {
        const char* name;
        std::string url;
        std::string state;
        std::string line;  // the start of what the run is told; empty: nothing
    };
    const std::string file = folder.filePath("readings.db").toStdString();
    const Case cases[] = {
        {"a file", "sqlite://" + file, "connected", ""},
        {"a folder that is not there", "sqlite://" + folder.filePath("gone/readings.db").toStdString(),
         "away",
         "Database: cannot write to " + folder.filePath("gone/readings.db").toStdString() +
             ": unable to open database file"},
        {"a URL that cannot work", "mysql://db", "off",
         "Database: the database URL \"mysql://db\" must start with sqlite:// or postgresql://; records are "
         "not "
         "written to a database"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StationRig rig;
        rig.settings.Values[{"Tessaron", "Database", "Url"}] = c.url;
        auto station = rig.Start(true);
        station->Activate();
        const auto state = [&] { return rig.bus.Provider->RequestItem("DatabaseState").value_or("?"); };
        EXPECT_TRUE(RunEventsUntil([&] { return state() == c.state; })) << state();
        rig.device.Incoming = "12.5\r";
        station->Session().RunTick();
        EXPECT_TRUE(RunEventsUntil([&] { return c.line.empty() || !rig.reported.empty(); }));
        if (c.line.empty())
            EXPECT_TRUE(rig.reported.empty()) << rig.reported.front();
        else
            EXPECT_EQ(rig.reported.front().substr(0, c.line.size()), c.line);
        station->Session().Unload();
        station.reset();
    }
    SqliteDatabase written(file);
    std::string error;
    ASSERT_TRUE(written.Open(error)) << error;
    EXPECT_EQ(written.QueryColumn("SELECT topic || ' ' || record || ' ' || value_1 FROM readings", {}, error),
              std::vector<std::string>{"COM1 1 12.5"});
}

}  // namespace
}  // namespace tessaron
