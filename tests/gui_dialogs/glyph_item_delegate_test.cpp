// How the lists of character codes draw a row: TAB stops every eight columns, control codes as
// glyphs, every other character as it is.
#include <gtest/gtest.h>

#include "gui/widgets/glyph_item_delegate.h"

namespace tessaron {
namespace {

TEST(GlyphItemDelegate, ExpandsTabsToColumnsOfEightAndDrawsControlCodesAsGlyphs) {
    struct Case {
        QString Row;
        QString Shown;
    };
    const Case cases[] = {
        {"\tA", QString(8, ' ') + "A"},
        {"1234567\tA", "1234567 A"},
        {"12345678\tA", "12345678" + QString(8, ' ') + "A"},
        {"\t\t", QString(16, ' ')},
        {QString(QChar(0)) + QChar(1) + QChar(13) + QChar(27),
         QString(QChar(0xA0)) + QChar(0x263A) + QChar(0x266A) + QChar(0x2190)},
        {QString(QChar(0x7F)) + QChar(0x81) + QChar(0xA0) + QChar(0x20AC) + QChar(0xFF),
         QString(QChar(0x2302)) + QChar(0xB7) + QChar(0xA0) + QChar(0x20AC) + QChar(0xFF)},
        {QString(QChar(0x4E2D)) + "\tx",
         QString(QChar(0x4E2D)) + QString(7, ' ') + "x"},  // outside the code page
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GlyphItemDelegate::DisplayText(c.Row), c.Shown) << c.Row.toStdString();
}

TEST(GlyphItemDelegate, TabsGoToTheStopsGivenThenToColumnsOfEight) {
    const std::vector<int> stops = {9, 17, 38};
    EXPECT_EQ(GlyphItemDelegate::DisplayText(" 45  \t-   \t\t|", stops),
              " 45" + QString(6, ' ') + "-" + QString(28, ' ') + "|");
    EXPECT_EQ(GlyphItemDelegate::DisplayText(QString(20, 'x') + "\tA", stops),
              QString(20, 'x') + QString(18, ' ') + "A");
    EXPECT_EQ(GlyphItemDelegate::DisplayText(QString(38, 'x') + "\tA", stops), QString(38, 'x') + "  A");
}

// A character row's parts go to the columns of their headings: the character under "Char",
// its name (also NUL, TAB and SPACE, which have no glyph of their own) under the name's heading,
// a translation under "Translation"; they never run together.
TEST(GlyphItemDelegate, ACharacterRowPutsEachPartInItsColumn) {
    const CharacterColumns chart{8, 17};
    const CharacterColumns table{9, 17, 38};
    struct Case {
        QString Row;
        CharacterColumns Columns;
        QString Shown;
    };
    const Case cases[] = {
        {QString(" 1   \t") + QChar(1) + "SOH   ", chart,
         " 1" + QString(6, ' ') + QChar(0x263A) + QString(8, ' ') + "SOH"},
        {" 0\t    NUL", chart, " 0" + QString(15, ' ') + "NUL"},
        {" 9\t    TAB", chart, " 9" + QString(15, ' ') + "TAB"},
        {" 65   \tA   ", chart, " 65" + QString(5, ' ') + "A"},
        {" Ignore", chart, " Ignore"},  // a caller's line, as it is
        {" 44\t,   COMMA", CharacterColumns{11, 19},
         " 44" + QString(8, ' ') + "," + QString(7, ' ') + "COMMA"},
        {QString(" 13  \t") + QChar(13) + "   CR\t\t" + QChar(0xA0) + "{ENTER}", table,
         " 13" + QString(6, ' ') + QChar(0x266A) + QString(7, ' ') + "CR" + QString(19, ' ') + QChar(0xA0) +
             "{ENTER}"},
        {QString(" 160\t\t\t") + QChar(0xA0) + "ASCII 160", table,
         " 160" + QString(34, ' ') + QChar(0xA0) + "ASCII 160"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GlyphItemDelegate::DisplayText(c.Row, c.Columns), c.Shown) << c.Row.toStdString();
}

TEST(GlyphItemDelegate, OnlyTextIsRedrawn) {
    GlyphItemDelegate delegate;
    EXPECT_EQ(delegate.displayText(QString("\t1"), QLocale()), QString(8, ' ') + "1");
    EXPECT_EQ(delegate.displayText(42, QLocale()), "42");
}

}  // namespace
}  // namespace tessaron
