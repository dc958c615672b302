#include <gtest/gtest.h>

#include "config/name_tables.h"
#include "setup/translation_table.h"

namespace tessaron {
namespace {

using namespace std::string_literals;

TEST(TranslationTable, OpenOperationsPickCaptionAndKindByTransferMode) {
    Configuration config;
    EXPECT_EQ(PreInputTableView().Caption, "Pre-Input Character Translations");
    EXPECT_EQ(PreInputTableView().Kind, TransTableKind::PreInput);
    const std::pair<int16_t, TransTableView> modes[] = {
        {0, {"Translation Table - Keystroke Mode", TransTableKind::Keystroke}},
        {1, {"Translation Table - DDE Server Mode", TransTableKind::Character}},
        {2, {"Translation Table - Log To Disk Mode", TransTableKind::Character}},
    };
    for (const auto& [mode, view] : modes) {
        config.TransferMode = mode;
        EXPECT_EQ(PreTransferTableView(config).Caption, view.Caption);
        EXPECT_EQ(PreTransferTableView(config).Kind, view.Kind);
    }
}

TEST(TranslationTable, LinesAreTheChartRowAndTheCurrentTranslation) {
    Configuration config;
    const std::string& row65 = Names().AsciiRows[65];
    EXPECT_EQ(TransTableLine(config, TransTableKind::PreInput, 65), row65 + "ASCII 65");
    EXPECT_EQ(TransTableLine(config, TransTableKind::Keystroke, 65), row65 + "A");
    EXPECT_EQ(TransTableEntryText(config, TransTableKind::Keystroke, 13), "{ENTER}");
    EXPECT_EQ(TransTableEntryText(config, TransTableKind::Keystroke, 1), "NUL");
    config.TransferMode = 1;
    EXPECT_EQ(TransTableEntryText(config, TransTableKind::Character, 5), "ASCII 0");  // DDE default
    config.TransferMode = 2;
    EXPECT_EQ(TransTableEntryText(config, TransTableKind::Character, 5), "ASCII 5");
    config.PreInputTable[10] = "Ignore";
    config.PreInputTable[13] = "Void Record";
    config.PreInputTable[66] = "\0"s;
    EXPECT_EQ(TransTableEntryText(config, TransTableKind::PreInput, 10), "Ignore");
    EXPECT_EQ(TransTableEntryText(config, TransTableKind::PreInput, 13), "Void Record");
    EXPECT_EQ(TransTableEntryText(config, TransTableKind::PreInput, 66), "ASCII 0");
    const auto lines = TransTableLines(config, TransTableKind::PreInput);
    EXPECT_EQ(lines[13], Names().AsciiRows[13] + "Void Record");
    EXPECT_EQ(lines[255], Names().AsciiRows[255] + "ASCII 255");
}

struct TranslateCase {
    const char* Name;
    int16_t TransferMode;
    TransTableKind Kind;
    int Code;
    std::string Picked;
    std::string ExpectEntryText;
};

const TranslateCase Translations[] = {
    {"KeystrokeTakesThePickedText", 0, TransTableKind::Keystroke, 65, "^{ENTER}", "^{ENTER}"},
    {"KeystrokeStoresTheWordNul", 0, TransTableKind::Keystroke, 65, "NUL", "NUL"},
    {"DdeTableStoresARealNul", 1, TransTableKind::Character, 65, "\0"s, "ASCII 0"},
    {"DiskTableStoresTheCharacter", 2, TransTableKind::Character, 65, "\x1b", "ASCII 27"},
    {"PreInputStoresOneCharacter", 0, TransTableKind::PreInput, 10, "\r", "ASCII 13"},
    {"PreInputStoresIgnoreWithoutItsBlank", 0, TransTableKind::PreInput, 10, " Ignore", "Ignore"},
    {"PreInputStoresVoidRecordWithoutItsBlank", 0, TransTableKind::PreInput, 10, " Void Record",
     "Void Record"},
};

class Translate : public ::testing::TestWithParam<TranslateCase> {};

TEST_P(Translate, StoresTheResultAndRewritesTheLine) {
    const TranslateCase& t = GetParam();
    Configuration config;
    config.TransferMode = t.TransferMode;
    const Configuration before = config;
    ASSERT_TRUE(TranslateEntry(config, t.Kind, t.Code, t.Picked));
    EXPECT_TRUE(config.ConfigChanged);
    EXPECT_EQ(TransTableLine(config, t.Kind, t.Code), Names().AsciiRows[t.Code] + t.ExpectEntryText);
    // Only the table being edited changes, and only at that code.
    int changed = 0;
    for (int c = 0; c < 256; ++c) {
        changed += config.KeyTransTable[c] != before.KeyTransTable[c];
        changed += config.PreInputTable[c] != before.PreInputTable[c];
        changed += config.DdeTransTable[c] != before.DdeTransTable[c];
        changed += config.LogTransTable[c] != before.LogTransTable[c];
    }
    EXPECT_EQ(changed, 1);
    if (t.Kind == TransTableKind::Character) {
        const std::string& table = t.TransferMode == 1 ? config.DdeTransTable : config.LogTransTable;
        EXPECT_EQ(table[t.Code], t.Picked[0]);
        EXPECT_EQ(table.size(), 256u);
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, Translate, ::testing::ValuesIn(Translations),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(TranslationTable, ACancelledPickChangesNothing) {
    for (TransTableKind kind :
         {TransTableKind::Keystroke, TransTableKind::Character, TransTableKind::PreInput}) {
        Configuration config;
        EXPECT_FALSE(TranslateEntry(config, kind, 65, ""));
        EXPECT_FALSE(config.ConfigChanged);
        EXPECT_EQ(TransTableEntryText(config, kind, 65),
                  kind == TransTableKind::Keystroke ? "A" : "ASCII 65");
    }
}

TEST(TranslationTable, ResetAllResetsOnlyTheTableShown) {
    const Configuration defaults;
    auto edited = [] {
        Configuration c;
        c.KeyTransTable[65] = "x";
        c.PreInputTable[65] = "Ignore";
        c.DdeTransTable[65] = 'x';
        c.LogTransTable[65] = 'x';
        return c;
    };
    struct ResetCase {
        int16_t TransferMode;
        TransTableKind Kind;
        bool Key, Pre, Dde, Log;  // which table is back at its default
    };
    const ResetCase cases[] = {
        {1, TransTableKind::Character, false, false, true, false},
        {2, TransTableKind::Character, false, false, false, true},
        {0, TransTableKind::Keystroke, true, false, false, false},
        {1, TransTableKind::PreInput, false, true, false, false},
    };
    for (const ResetCase& r : cases) {
        Configuration c = edited();
        c.TransferMode = r.TransferMode;
        ResetTable(c, r.Kind);
        EXPECT_TRUE(c.ConfigChanged);
        EXPECT_EQ(c.KeyTransTable == defaults.KeyTransTable, r.Key);
        EXPECT_EQ(c.PreInputTable == defaults.PreInputTable, r.Pre);
        EXPECT_EQ(c.DdeTransTable == defaults.DdeTransTable, r.Dde);
        EXPECT_EQ(c.LogTransTable == defaults.LogTransTable, r.Log);
    }
}

}  // namespace
}  // namespace tessaron
