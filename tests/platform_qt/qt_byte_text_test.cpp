#include "platform/qt/qt_byte_text.h"

#include <gtest/gtest.h>

namespace tessaron {
namespace {

TEST(QtByteText, TextBoxesHoldWindows1252) {
    struct Case {
        const char16_t* shown;
        const char* stored;
    };
    const Case cases[] = {
        {u"Preis \u20AC", "Preis \x80"},
        {u"Untitled 1 \u2014 LibreOffice Calc", "Untitled 1 \x97 LibreOffice Calc"},
        {u"25\u00B0C",
         "25\xB0"
         "C"},
        {u"\u0152uvre \u2122", "\x8Cuvre \x99"},
    };
    for (const Case& c : cases) {
        const QString shown = QString::fromUtf16(c.shown);
        EXPECT_EQ(QStringToBytes(shown), c.stored) << shown.toStdString();
        EXPECT_EQ(BytesToQString(c.stored), shown) << c.stored;
    }
    EXPECT_EQ(QStringToBytes(QString::fromUtf16(u"\u0100 \U0001F600")), "? ?");
}

TEST(QtByteText, EveryByteSurvivesAQString) {
    std::string bytes;
    for (int c = 0; c < 256; ++c) bytes += static_cast<char>(c);
    EXPECT_EQ(QStringToBytes(BytesToQString(bytes)), bytes);
}

TEST(QtByteText, CaptionsReadAsUtf8WhenTheyAreAndAsWindows1252Otherwise) {
    EXPECT_EQ(TextToQString("Preis \xE2\x82\xAC"), QString::fromUtf16(u"Preis \u20AC"));
    EXPECT_EQ(TextToQString("Preis \x80"), QString::fromUtf16(u"Preis \u20AC"));
}

}  // namespace
}  // namespace tessaron
