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

TEST(GlyphItemDelegate, OnlyTextIsRedrawn) {
    GlyphItemDelegate delegate;
    EXPECT_EQ(delegate.displayText(QString("\t1"), QLocale()), QString(8, ' ') + "1");
    EXPECT_EQ(delegate.displayText(42, QLocale()), "42");
}

}  // namespace
}  // namespace tessaron
