#include "config/text_codec.h"

#include <gtest/gtest.h>

#include <string>

namespace tessaron {
namespace {

std::string AllBytes() {
    std::string bytes;
    for (int c = 0; c < 256; ++c) bytes += static_cast<char>(c);
    return bytes;
}

TEST(TextCodec, EveryByteSurvivesUtf8AndUtf16) {
    const std::string bytes = AllBytes();
    EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8(bytes)), bytes);
    EXPECT_EQ(Utf16ToCp1252(Cp1252ToUtf16(bytes)), bytes);
}

TEST(TextCodec, MapsTheWindows1252Characters) {
    struct Case {
        unsigned char byte;
        char32_t codePoint;
    };
    const Case cases[] = {{'A', U'A'},    {0x00, 0x0000}, {0x80, 0x20AC}, {0x97, 0x2014},
                          {0x9F, 0x0178}, {0xE9, 0x00E9}, {0xFF, 0x00FF}, {0x81, 0x0081},
                          {0x8D, 0x008D}, {0x8F, 0x008F}, {0x90, 0x0090}, {0x9D, 0x009D}};
    for (const Case& c : cases) {
        EXPECT_EQ(Cp1252ToCodePoint(c.byte), c.codePoint) << int(c.byte);
        EXPECT_EQ(CodePointToCp1252(c.codePoint), c.byte) << int(c.byte);
    }
    EXPECT_EQ(CodePointToCp1252(0x0080), std::nullopt);  // C1 whose byte carries the euro
    EXPECT_EQ(CodePointToCp1252(0x0100), std::nullopt);
    EXPECT_EQ(CodePointToCp1252(0x1F600), std::nullopt);
}

TEST(TextCodec, ConvertsUtf8TextBothWays) {
    EXPECT_EQ(Utf8ToCp1252("Preis \xE2\x82\xAC"), "Preis \x80");
    EXPECT_EQ(Utf8ToCp1252("Untitled 1 \xE2\x80\x94 LibreOffice Calc"), "Untitled 1 \x97 LibreOffice Calc");
    EXPECT_EQ(Cp1252ToUtf8("Preis \x80"), "Preis \xE2\x82\xAC");
    EXPECT_EQ(Cp1252ToUtf8("caf\xE9"), "caf\xC3\xA9");
    EXPECT_EQ(Cp1252ToUtf8(std::string("A\0B", 3)), std::string("A\0B", 3));
}

TEST(TextCodec, UnmappableAndMalformedInputBecomesQuestionMarks) {
    struct Case {
        const char* utf8;
        const char* bytes;
    };
    const Case cases[] = {
        {"\xC4\x80", "?"},              // U+0100 has no byte
        {"x\xF0\x9F\x98\x80y", "x?y"},  // beyond the BMP
        {"\xC3", "?"},                  // truncated
        {"\xC3(", "?("},                // bad continuation
        {"\xC0\xAF", "??"},             // overlong
        {"\xED\xA0\x80", "???"},        // surrogate
        {"\xFF", "?"},
    };
    for (const Case& c : cases) EXPECT_EQ(Utf8ToCp1252(c.utf8), c.bytes) << c.utf8;
    EXPECT_EQ(Utf16ToCp1252(u"\u20AC\u0100"), "\x80?");
    EXPECT_EQ(Utf16ToCp1252(u"a\U0001F600b"), "a?b");
    EXPECT_EQ(Utf16ToCp1252(std::u16string{u'a', char16_t(0xD800), u'b'}), "a?b");
    EXPECT_EQ(Utf16ToCp1252(std::u16string{char16_t(0xDC00)}), "?");
}

TEST(TextCodec, TellsValidUtf8) {
    EXPECT_TRUE(IsValidUtf8("plain"));
    EXPECT_TRUE(IsValidUtf8("Preis \xE2\x82\xAC"));
    EXPECT_FALSE(IsValidUtf8("Preis \x80"));
    EXPECT_FALSE(IsValidUtf8("\xE2\x82"));
}

TEST(TextCodec, GlyphsShowEveryByte) {
    EXPECT_EQ(ByteGlyph(0x00), U'\u00A0');
    EXPECT_EQ(ByteGlyph(0x01), U'\u263A');
    EXPECT_EQ(ByteGlyph('\r'), U'\u266A');
    EXPECT_EQ(ByteGlyph(0x1F), U'\u25BC');
    EXPECT_EQ(ByteGlyph(0x7F), U'\u2302');
    EXPECT_EQ(ByteGlyph('A'), U'A');
    EXPECT_EQ(ByteGlyph(0x80), U'\u20AC');
    EXPECT_EQ(ByteGlyph(0x81), U'\u00B7');
    EXPECT_EQ(ByteGlyph(0xFF), U'\u00FF');
}

}  // namespace
}  // namespace tessaron
