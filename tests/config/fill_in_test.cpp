// The core's messages in the user's language: TranslateText gives the installed translator's
// text or the English one byte for byte, and FillIn puts the values into either.
#include <gtest/gtest.h>

#include "config/fill_in.h"
#include "fakes/fake_text_translator.h"

namespace tessaron {
namespace {

TEST(FillIn, PutsTheValuesWhereTheTextSaysInAnyOrder) {
    struct Case {
        const char* Text;
        std::vector<std::string> Args;
        std::string Expected;
    };
    const Case cases[] = {
        {"Device %1 Not Available.\r%2",
         {"COM1", "/dev/ttyS0 does not exist."},
         "Device COM1 Not Available.\r/dev/ttyS0 does not exist."},
        {"%2 vor %1", {"eins", "zwei"}, "zwei vor eins"},
        {"%1 and %1", {"x"}, "x and x"},
        {"100% of %1, %3 unknown", {"it"}, "100% of it, %3 unknown"},  // no argument: stays
        {"%1", {"%2 of the user"}, "%2 of the user"},                  // a value is not read again
        {"no values", {}, "no values"},
    };
    for (const Case& c : cases) {
        std::vector<std::string_view> args(c.Args.begin(), c.Args.end());
        std::string out;
        switch (args.size()) {
            case 0:
                out = FillIn(c.Text, {});
                break;
            case 1:
                out = FillIn(c.Text, {args[0]});
                break;
            default:
                out = FillIn(c.Text, {args[0], args[1]});
                break;
        }
        EXPECT_EQ(out, c.Expected) << c.Text;
    }
}

// An English text takes a Windows-1252 value as it is; a translation (UTF-8) takes it as UTF-8,
// so that the whole message reads as one or the other, never half and half.
TEST(FillIn, AValueOfWindows1252JoinsATranslationAsUtf8) {
    const std::string micro = "Field(1) & \"\xB5g\"";  // µg in Windows-1252
    EXPECT_EQ(FillIn("cannot be evaluated: %1", {micro}), "cannot be evaluated: " + micro);
    EXPECT_EQ(FillIn("kann nicht ausgewertet werden: %1 (Ger\xC3\xA4t)", {micro}),
              "kann nicht ausgewertet werden: Field(1) & \"\xC2\xB5g\" (Ger\xC3\xA4t)");
    // A file name in UTF-8 stays as it is.
    EXPECT_EQ(FillIn("\xC3\x9C %1", {"/home/j\xC3\xBCrgen"}), "\xC3\x9C /home/j\xC3\xBCrgen");
}

TEST(CutText, NeverCutsAUtf8CharacterInTwo) {
    EXPECT_EQ(CutText("Tessaron - COM1", 8), "Tessaron");
    EXPECT_EQ(CutText("Ger\xC3\xA4t", 4), "Ger");  // the cut would fall inside the ä
    EXPECT_EQ(CutText("Ger\xC3\xA4t", 5), "Ger\xC3\xA4");
    EXPECT_EQ(CutText("Ger\xE4t", 4), "Ger\xE4");  // Windows-1252: one byte each
}

TEST(TranslateText, GivesTheTranslatorsTextOrTheEnglishOne) {
    EXPECT_EQ(TranslateText("Serial", "Device Error"), "Device Error");
    {
        FakeTextTranslator german({{{"Serial", "Device Error"}, "Ger\xC3\xA4tefehler"}});
        EXPECT_EQ(TranslateText("Serial", "Device Error"), "Ger\xC3\xA4tefehler");
        EXPECT_EQ(TranslateText("Runtime", "Device Error"), "Device Error");  // another context
        EXPECT_EQ(TranslateText("Serial", "\xB5 stays"), "\xB5 stays");       // none: the bytes themselves
    }
    EXPECT_EQ(TranslateText("Serial", "Device Error"), "Device Error");
}

}  // namespace
}  // namespace tessaron
