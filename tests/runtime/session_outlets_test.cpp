// Outlets of a session: any number at once, each hearing every record in order with the
// field texts as they were before the transfer translation, and suspend/resume.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fakes/fake_keystroke_transfer.h"
#include "runtime/session_fixture.h"

namespace tessaron {
namespace {

class RecordLog : public RecordOutlet {
public:
    std::vector<std::string> Heard;
    void RecordDelivered(const DeliveredRecord& record) override {
        std::string line = record.Number + ":";
        for (const std::string& field : record.Fields) line += " [" + field + "]";
        Heard.push_back(line);
    }
    void SuspendedChanged(bool suspended) override { Heard.push_back(suspended ? "suspended" : "running"); }
    bool HearsBoxes() const override { return false; }
};

TEST(SessionOutlets, TwoOutletsAtOnceBothHearEveryRecordInOrder) {
    SessionFixture f;
    f.Config().RecordStructure = 1;
    f.Config().NumFields = 2;
    RecordLog first, second;
    f.app.SetMode(ActivationMode::Normal);
    f.app.Serial().OpenPort();
    f.session = std::make_unique<RuntimeSession>(f.app, f.view, TransferPorts{nullptr, nullptr, &f.log});
    f.session->AddOutlet(first);
    f.session->AddOutlet(second);
    f.session->Activate();

    // Several records in one tick, and more in the next.
    f.device.Incoming = "1,a\r2,b\r3,c\r";
    f.Tick();
    f.session->SuspendToggle();
    f.session->SuspendToggle();
    f.device.Incoming = "4,d\r";
    f.Tick();

    const std::vector<std::string> expected{"running",   "1: [1] [a\r]", "2: [2] [b\r]", "3: [3] [c\r]",
                                            "suspended", "running",      "4: [4] [d\r]"};
    EXPECT_EQ(first.Heard, expected);
    EXPECT_EQ(second.Heard, expected);
    EXPECT_EQ(f.log.Data, "1a\r2b\r3c\r4d\r");  // delivery itself is untouched
}

TEST(SessionOutlets, HearTheFieldsBeforeTheTransferTranslationInEveryMode) {
    struct Case {
        const char* name;
        int16_t mode;
        const char* shown;  // the field box, after the mode's translation
        const char* heard;  // what the outlet hears
    };
    const Case cases[] = {
        // Log To Disk: LogTransTable maps x to X.
        {"Log To Disk", 2, "(12X)\r", "1: [(12x)\r]"},
        // DDE Server: DdeTransTable maps x to X; CR, a control code, is dropped at input.
        {"DDE Server", 1, "(12X)", "1: [(12x)]"},
        // Send Keystrokes: KeyTransTable turns brackets and CR into key names.
        {"Send Keystrokes", 0, "{(}12x{)}{ENTER}", "1: [(12x)\r]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SessionFixture f;
        f.Config().TransferMode = c.mode;
        f.Config().NumFields = 1;
        f.Config().LogTransTable['x'] = 'X';
        f.Config().DdeTransTable['x'] = 'X';
        FakeKeystrokeTransfer keys{1};
        RecordLog outlet;
        f.app.SetMode(ActivationMode::Normal);
        f.app.Serial().OpenPort();
        f.session = std::make_unique<RuntimeSession>(f.app, f.view, TransferPorts{&keys, nullptr, &f.log});
        f.session->AddOutlet(outlet);
        f.session->Activate();

        f.device.Incoming = "(12x)\r";
        f.Tick();
        EXPECT_EQ(f.view.FieldText[1], c.shown);
        EXPECT_EQ(outlet.Heard, (std::vector<std::string>{"running", c.heard}));
    }
}

// An outlet that hears the boxes, as the data-exchange items do.
class BoxLog : public RecordOutlet {
public:
    std::vector<std::string> Shown;
    bool Hears = true;  // false: as the data exchange while other programs cannot reach it
    bool HearsBoxes() const override { return Hears; }
    void BoxShown(RecordBox box, int field, const std::string& text) override {
        Shown.push_back((box == RecordBox::Field ? "Field " + std::to_string(field) : std::string("Number")) +
                        " " + text);
    }
};

// Without a window and without an outlet that listens to them, the boxes are given no texts;
// the records are still counted, on across the reset's emptied box, and told to the outlets.
TEST(SessionOutlets, BoxesNobodyWatchesAreNotFilledYetTheRecordsAreCounted) {
    SessionFixture f;
    f.view.Watched = false;
    f.Config().RecordStructure = 1;
    f.Config().NumFields = 2;
    RecordLog records;
    f.app.SetMode(ActivationMode::Normal);
    f.app.Serial().OpenPort();
    f.session = std::make_unique<RuntimeSession>(f.app, f.view, TransferPorts{nullptr, nullptr, &f.log});
    f.session->AddOutlet(records);
    f.session->Activate();
    f.view.FieldText.clear();

    f.device.Incoming = "1,a\r2,b\r";
    f.Tick();
    EXPECT_TRUE(f.view.FieldText.empty());
    EXPECT_EQ(f.view.RecordNumber, "");
    f.session->Reset();
    f.device.Incoming = "3,c\r";
    f.Tick();
    EXPECT_EQ(records.Heard,
              (std::vector<std::string>{"running", "1: [1] [a\r]", "2: [2] [b\r]", "1: [3] [c\r]"}));
    EXPECT_EQ(f.log.Data, "1a\r2b\r3c\r");

    // An outlet that hears the boxes comes: from now on they are filled, and the number
    // counts on from the records counted meanwhile.
    BoxLog boxes;
    f.session->AddOutlet(boxes);
    f.device.Incoming = "4,d\r";
    f.Tick();
    EXPECT_EQ(boxes.Shown, (std::vector<std::string>{"Number 1", "Field 1 4", "Field 2 d\r", "Number 2"}));
    EXPECT_EQ(f.view.RecordNumber, "2");

    // It stops hearing them for a while (its server lost its name): counting goes on, and
    // the number shown when it hears them again follows the records counted meanwhile.
    boxes.Hears = false;
    boxes.Shown.clear();
    f.device.Incoming = "5,e\r6,f\r";
    f.Tick();
    EXPECT_TRUE(boxes.Shown.empty());
    boxes.Hears = true;
    f.device.Incoming = "7,g\r";
    f.Tick();
    EXPECT_EQ(boxes.Shown, (std::vector<std::string>{"Field 1 7", "Field 2 g\r", "Number 5"}));
    EXPECT_EQ(f.view.RecordNumber, "5");
    f.session->RemoveOutlet(boxes);
}

}  // namespace
}  // namespace tessaron
