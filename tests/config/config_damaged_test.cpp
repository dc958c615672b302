// Files that pass the header check but are cut short or hold bad values: they must load what
// comes before the fault, keep everything after it, and say what was wrong.
#include <gtest/gtest.h>

#include <filesystem>

#include "config/config_dump.h"
#include "config/config_file.h"
#include "config/config_reader.h"
#include "config/config_writer.h"
#include "config_test_support.h"
#include "fakes/fake_user_prompts.h"

namespace tessaron {
namespace {

using testing_support::Fixture;
using testing_support::ReadBytes;
using testing_support::TempFolder;
using testing_support::Unusual;
using testing_support::WriteBytes;

// Byte offset of the start of line `number` (from 1).
size_t LineStart(const std::string& bytes, int number) {
    size_t at = 0;
    for (int n = 1; n < number; ++n) at = bytes.find("\r\n", at) + 2;
    return at;
}

std::string ReplaceLine(const std::string& bytes, int number, const std::string& text) {
    const size_t start = LineStart(bytes, number);
    const size_t end = bytes.find("\r\n", start);
    return bytes.substr(0, start) + text + bytes.substr(end);
}

TEST(ConfigDamaged, TruncationAtEveryOffsetNeverCompletesBeforeTheTrailer) {
    const Configuration source = Unusual();
    const std::string bytes = FormatConfigFile(source);
    const size_t trailer = bytes.size() - (source.DdeTopic.size() + 2 + 4);  // topic, CR LF, "25", CR LF
    Configuration target;
    for (size_t cut = 0; cut <= bytes.size(); ++cut) {
        const ParsedConfigFile parsed = ParseConfigFile(std::string_view(bytes).substr(0, cut), target);
        ASSERT_EQ(parsed.Complete, cut >= trailer) << "cut at " << cut;
        ASSERT_EQ(parsed.Problem.empty(), parsed.Complete) << "cut at " << cut;
    }
}

TEST(ConfigDamaged, TruncatedOlderFormatsNeverCrashOrComplete) {
    for (const char* name : {"version200.qr3", "version11.qr1"}) {
        const std::string bytes = ReadBytes(Fixture(name));
        ASSERT_GT(bytes.size(), 200u);
        Configuration target;
        for (size_t cut = 0; cut + 200 <= bytes.size(); ++cut) {
            const ParsedConfigFile parsed = ParseConfigFile(std::string_view(bytes).substr(0, cut), target);
            ASSERT_FALSE(parsed.Complete) << name << " cut at " << cut;
            ASSERT_FALSE(parsed.LegacyMessage.has_value()) << name << " cut at " << cut;
        }
    }
}

TEST(ConfigDamaged, MembersBeforeTheFaultAreNewAndTheRestKeepTheirValues) {
    const Configuration source = Unusual();
    const std::string bytes = FormatConfigFile(source);
    Configuration target;
    const ParsedConfigFile parsed = ParseConfigFile(bytes.substr(0, LineStart(bytes, 1190)), target);
    EXPECT_FALSE(parsed.Complete);
    EXPECT_NE(parsed.Problem.find("MinimizeOnActivation"), std::string::npos) << parsed.Problem;
    EXPECT_EQ(target.ComPort, source.ComPort);
    EXPECT_EQ(target.FieldFormat[40], source.FieldFormat[40]);
    EXPECT_EQ(target.LogFileName, source.LogFileName);  // line 1189, the last one present
    EXPECT_FALSE(target.MinimizeOnActivation);
    EXPECT_EQ(target.HotKeyCode[0], 0);
    EXPECT_EQ(target.StringText[1], "");
}

TEST(ConfigDamaged, BadValuesStopTheReadAtTheirLine) {
    const Configuration source = Unusual();
    const std::string good = FormatConfigFile(source);
    const std::string old200 = ReadBytes(Fixture("version200.qr3"));
    const std::string old11 = ReadBytes(Fixture("version11.qr1"));
    struct Case {
        const char* what;
        std::string bytes;
        const char* named;  // the member the report names
    } cases[] = {
        {"text where a number belongs", ReplaceLine(good, 5, "seven"), "DataBits"},
        {"empty number line", ReplaceLine(good, 3, ""), "BaudRate"},
        {"number beyond 16 bits", ReplaceLine(good, 16, " 99999 "), "RecordLength"},
        {"number beyond 32 bits", ReplaceLine(good, 1203, " 3000000000 "), "TimerInterval"},
        {"no fields", ReplaceLine(good, 17, " 0 "), "NumFields"},
        {"too many fields", ReplaceLine(good, 17, " 41 "), "NumFields"},
        {"character code beyond 255", ReplaceLine(good, 300, " 256"), "PreInputTable 19"},
        {"negative translation code", ReplaceLine(good, 600, "-1 "), "DdeTransTable"},
        {"negative string length", ReplaceLine(good, 1347, "-5 "), "AckString length"},
        {"string length beyond 16 bits", ReplaceLine(good, 1352, " 40000 "), "StringText length 1"},
        {"string length past the end of the file", ReplaceLine(good, 1461, " 32767 "), "HotKeyString 49"},
        {"raw block missing", good.substr(0, LineStart(good, 1462)), "StartOfRecordChars"},
        {"header only", std::string(HeaderCurrent) + "\r\n", "ComPort"},
        {"version 2.00 negative counted length", ReplaceLine(old200, 1049, "-3 "), "AckString length"},
        {"version 2.00 empty delimiter line", ReplaceLine(old200, 18, ""), "Delimiter"},
        {"version 1.1 empty delimiter line", ReplaceLine(old11, 16, ""), "Delimiter"},
        {"version 1.1 text where a length belongs", ReplaceLine(old11, 280, "many"), "AckString length"},
    };
    for (const auto& c : cases) {
        Configuration target;
        target.HotKeyString[49] = "old";
        const ParsedConfigFile parsed = ParseConfigFile(c.bytes, target);
        EXPECT_FALSE(parsed.Complete) << c.what;
        EXPECT_NE(parsed.Problem.find(c.named), std::string::npos) << c.what << ": " << parsed.Problem;
        EXPECT_EQ(target.HotKeyString[49], "old") << c.what;  // read after every fault above
    }
}

TEST(ConfigDamaged, CodeTablesChangeOnlyWhenAllTheirCodesAreGood) {
    const Configuration source = Unusual();
    Configuration target;
    const std::string before = target.DdeTransTable;
    ParseConfigFile(ReplaceLine(FormatConfigFile(source), 700, "x"), target);
    EXPECT_EQ(target.DdeTransTable, before);
    EXPECT_EQ(target.PreInputTable[255], source.PreInputTable[255]);
}

TEST(ConfigDamaged, ReadingADamagedFileSaysWhatIsWrongAndLeavesItUnbound) {
    TempFolder folder;
    const std::string name = folder.File("cut.qr3");
    const std::string good = FormatConfigFile(Unusual());
    WriteBytes(name, good.substr(0, good.size() / 2));
    FakeUserPrompts prompts;
    Configuration c;
    c.ConfigFileName = name;
    ASSERT_EQ(CheckConfigFile(name, prompts), 3);
    const ReadConfigResult result = ReadConfigFile(c, {prompts});
    EXPECT_TRUE(result.Opened);
    EXPECT_FALSE(result.Complete);
    EXPECT_FALSE(c.ConfigLoaded);
    EXPECT_TRUE(c.ConfigChanged);
    EXPECT_EQ(c.ComPort, 3);  // read before the fault
    ASSERT_EQ(prompts.Messages.size(), 1u);
    const Message& m = prompts.Messages[0];
    EXPECT_NE(m.Text.find(name), std::string::npos) << m.Text;
    EXPECT_NE(m.Text.find(result.Problem), std::string::npos) << m.Text;
    EXPECT_EQ(m.Title, "Tessaron File Error");
    EXPECT_EQ(m.Icon, MessageIcon::Exclamation);
    EXPECT_EQ(m.Buttons, MessageButtons::Ok);
}

TEST(ConfigDamaged, AnOversizedFileIsRefusedWithoutReadingItAll) {
    TempFolder folder;
    const std::string name = folder.File("huge.qr3");
    WriteBytes(name, FormatConfigFile(Configuration()));
    std::filesystem::resize_file(name, (16u << 20) + 1);  // sparse: costs no disk
    FakeUserPrompts prompts;
    Configuration c = Unusual();
    c.ConfigFileName = name;
    const std::string before = DumpConfiguration(c);
    const ReadConfigResult result = ReadConfigFile(c, {prompts});
    EXPECT_FALSE(result.Opened);
    EXPECT_EQ(DumpConfiguration(c), before);
    ASSERT_EQ(prompts.Messages.size(), 1u);
    EXPECT_NE(prompts.Messages[0].Text.find("larger"), std::string::npos);
}

}  // namespace
}  // namespace tessaron
