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

}  // namespace
}  // namespace tessaron
