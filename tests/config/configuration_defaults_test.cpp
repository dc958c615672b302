#include <gtest/gtest.h>

#include "config/configuration.h"
#include "config/name_tables.h"

namespace tessaron {
namespace {

TEST(ConfigurationDefaults, FreshConfigurationHoldsTheDocumentedDefaults) {
    Configuration c;
    EXPECT_EQ(c.ComPort, 0);
    EXPECT_EQ(c.BaudRate, 6);
    EXPECT_EQ(c.Parity, 2);
    EXPECT_EQ(c.DataBits, 2);
    EXPECT_EQ(c.InBufferSize, 1024);
    EXPECT_EQ(c.OutBufferSize, 512);
    EXPECT_EQ(c.ClockTicks, 3);
    EXPECT_EQ(c.NumFields, 1);
    EXPECT_EQ(c.Delimiter, ",");
    EXPECT_EQ(c.InterCharDelay, 1);
    EXPECT_TRUE(c.KeyAppSpecified);
    EXPECT_TRUE(c.KeyAppTitle.empty());
    EXPECT_TRUE(c.BufLinkStripCrLf);
    EXPECT_EQ(c.DdeCmdApp, "Excel");
    EXPECT_EQ(c.DdeCmdTopic, "System");
    EXPECT_EQ(c.StringCaption[1], "String1");
    EXPECT_EQ(c.StringCaption[20], "String20");
    EXPECT_EQ(c.FieldFilter[40], "C");
    EXPECT_EQ(c.PreInputTable[200], std::string(1, static_cast<char>(200)));
    EXPECT_EQ(c.DdeTransTable.size(), 256u);
    EXPECT_EQ(c.DdeTransTable[31], '\0');
    EXPECT_EQ(c.DdeTransTable[32], ' ');
    EXPECT_EQ(static_cast<unsigned char>(c.LogTransTable[255]), 255);
    EXPECT_EQ(c.KeyTransTable[13], "{ENTER}");
    EXPECT_FALSE(c.ConfigLoaded);
    EXPECT_FALSE(c.ConfigChanged);
}

TEST(ConfigurationDefaults, ResetClearsHotKeysAndFileBinding) {
    Configuration c;
    c.HotKeyCode[49] = 0x241;
    c.HotKeyString[3] = "x";
    c.ConfigFileName = "a.QR3";
    c.ConfigLoaded = c.ConfigChanged = true;
    c.FieldExpression[33] = "field(1)";
    c.ResetToDefaults();
    EXPECT_EQ(c.HotKeyCode[49], 0);
    EXPECT_TRUE(c.HotKeyString[3].empty());
    EXPECT_TRUE(c.ConfigFileName.empty());
    EXPECT_FALSE(c.ConfigLoaded);
    EXPECT_FALSE(c.ConfigChanged);
    EXPECT_TRUE(c.FieldExpression[33].empty());
}

TEST(NameTables, KeyListAndKeystrokeTable) {
    const auto& n = Names();
    EXPECT_EQ(n.KeyOrder.size(), 100u);
    EXPECT_EQ(n.KeyOrder[21].Name, "PRTSC");
    EXPECT_EQ(n.KeyOrder[21].VirtualKey, 42);
    EXPECT_EQ(n.KeyOrder[64].Name, "0");
    EXPECT_EQ(n.KeyOrder[99].Name, "Z");
    EXPECT_EQ(n.KeyOrder[63].Name, "'");
    EXPECT_EQ(n.KeyNames[112], "F1");
    const auto table = DefaultKeystrokeTable();
    EXPECT_EQ(table[160], " ");
    EXPECT_EQ(table[127], "{DELETE}");
    for (int c = 128; c < 160; ++c) EXPECT_EQ(table[c], "NUL") << c;
    EXPECT_EQ(table[10], "NUL");
    EXPECT_EQ(table[126], "{~}");
    EXPECT_EQ(DisplayNotation(std::string(3, '\0')), std::string(3, static_cast<char>(255)));
    EXPECT_EQ(n.AsciiRows[65], std::string(" 65  \tA   \t\t\xA0"));
    EXPECT_EQ(ControlName(10), "LF ");
}

TEST(NameTables, KeyPositionsAtTheBoundariesOfEachGroup) {
    const auto& n = Names();
    struct Case {
        int position;
        const char* name;
        int code;
    } cases[] = {{0, "None", 0},      {1, "SPACE", 32},     {4, "TAB", 9},          {5, "INSERT", 45},
                 {14, "PGUP", 33},    {15, "ESCAPE", 27},   {20, "SCROLLOCK", 145}, {22, "F1", 112},
                 {37, "F16", 127},    {38, "NumPad 0", 96}, {47, "NumPad 9", 105},  {48, "Gray *", 106},
                 {50, "Gray -", 109}, {52, "Gray /", 111},  {53, ";", 186},         {61, "\\", 220},
                 {73, "9", 57},       {74, "A", 65}};
    for (const auto& c : cases) {
        EXPECT_EQ(n.KeyOrder[c.position].Name, c.name) << c.position;
        EXPECT_EQ(n.KeyOrder[c.position].VirtualKey, c.code) << c.position;
        EXPECT_EQ(n.KeyNames[c.code], c.name) << c.code;
    }
    for (int code = '0'; code <= '9'; ++code) EXPECT_EQ(n.KeyOrder[code + 16].VirtualKey, code);
    for (int code = 'A'; code <= 'Z'; ++code) EXPECT_EQ(n.KeyOrder[code + 9].VirtualKey, code);
    for (int unnamed : {1, 41, 108, 128, 225}) EXPECT_EQ(n.KeyNames[unnamed], "") << unnamed;
}

TEST(NameTables, AsciiChartRowsOfTheSpecialCodes) {
    const auto& rows = Names().AsciiRows;
    const std::string nbsp = "\xA0";
    EXPECT_EQ(rows[0], " 0\t    NUL\t\t" + nbsp);
    EXPECT_EQ(rows[9], " 9\t    TAB\t\t" + nbsp);
    EXPECT_EQ(rows[10], " 10  \t\n   LF \t\t" + nbsp);
    EXPECT_EQ(rows[32], " 32\t    SPACE\t" + nbsp);
    EXPECT_EQ(rows[160], " 160\t\t\t" + nbsp);
    EXPECT_EQ(rows[255], " 255  \t\xFF   \t\t" + nbsp);
    EXPECT_EQ(DisplayNotation("A\x01\xff"), "A\x01\xff");
    EXPECT_EQ(DisplayNotation(std::string("a\0b", 3)),
              "a\xff"
              "b");
}

}  // namespace
}  // namespace tessaron
