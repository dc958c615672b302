#include <gtest/gtest.h>

#include "setup/record_editor.h"

namespace tessaron {
namespace {

Configuration FixedFields(int endEvent, int recordLength) {
    Configuration c;
    c.RecordStructure = 2;
    c.EndOfRecordEvent = static_cast<int16_t>(endEvent);
    c.RecordLength = static_cast<int16_t>(recordLength);
    c.NumFields = 40;
    return c;
}

TEST(RecordEditorFilter, ListPositionsAndCodes) {
    EXPECT_EQ(FilterCode(0), "C");
    EXPECT_EQ(FilterCode(1), "I");
    EXPECT_EQ(FilterCode(2), "N");
    EXPECT_EQ(FilterCode(3), "T");
    for (const char* code : {"C", "", "X"}) EXPECT_EQ(FilterPosition(code), 0) << code;
    EXPECT_EQ(FilterPosition("I"), 1);
    EXPECT_EQ(FilterPosition("N"), 2);
    EXPECT_EQ(FilterPosition("T"), 3);
    EXPECT_EQ(std::size(FilterListTexts), 4u);
    for (const char* code : {"H", "O", "B"})  // no list entry; the editor keeps such a code
        EXPECT_GE(FilterPosition(code), static_cast<int>(std::size(FilterListTexts))) << code;
    EXPECT_EQ(FilterPosition("B"), 6);
}

TEST(RecordEditorLayout, ControlsByTransferMode) {
    Configuration c;
    c.TransferMode = 0;
    RecordEditor e;
    e.Setup(c, {});
    EXPECT_EQ(e.Layout.Caption, "Input Record Definition Editor - Send Keystrokes Mode");
    EXPECT_TRUE(e.Layout.KeyButton);
    EXPECT_FALSE(e.Layout.AsciiButton);
    EXPECT_EQ(e.Layout.PreambleLabel, "Record Pr&eamble Keystrokes");
    EXPECT_EQ(e.Layout.PostambleLabel, "Field Pos&tamble Keystrokes");
    EXPECT_FALSE(e.Layout.Length);
    EXPECT_TRUE(e.PreambleShown());
    c.NumFields = 2;
    ASSERT_TRUE(e.Next(c, "0").Stored);
    EXPECT_FALSE(e.PreambleShown());  // the preamble belongs to field 1 only
    ASSERT_TRUE(e.Previous().Stored);
    EXPECT_TRUE(e.PreambleShown());

    c.TransferMode = 1;
    e.Setup(c, {});
    EXPECT_EQ(e.Layout.Caption, "Input Record Definition Editor - DDE Server Mode");
    EXPECT_FALSE(e.Layout.KeyButton || e.Layout.AsciiButton || e.Layout.Macros || e.PreambleShown());

    c.TransferMode = 2;
    c.RecordStructure = 2;
    e.Setup(c, {});
    EXPECT_EQ(e.Layout.Caption, "Input Record Definition Editor - Log To Disk Mode");
    EXPECT_TRUE(e.Layout.AsciiButton);
    EXPECT_FALSE(e.Layout.KeyButton);
    EXPECT_EQ(e.Layout.PreambleLabel, "Record Pr&eamble Characters");
    EXPECT_TRUE(e.Layout.Length);
    e.Field = 2;
    EXPECT_TRUE(e.PreambleShown());
}

TEST(RecordEditorBytes, TheByteSumCountsAbove32766As32767) {
    RecordEditor e;
    e.Setup(Configuration{}, {});
    EXPECT_EQ(e.ByteSum(), 0);
    e.Length[1] = 4;
    e.Length[40] = 6;
    EXPECT_EQ(e.ByteSum(), 10);
    e.Length[2] = 32766;
    EXPECT_EQ(e.ByteSum(), 32767);
}

TEST(RecordEditorBytes, NextFieldAfterAFixedNumberOfBytesFollowsTheSum) {
    Configuration c = FixedFields(2, 10);
    RecordEditor e;
    e.Setup(c, {true, true});
    ASSERT_TRUE(e.LengthChanged(c, "4").Stored);
    EXPECT_TRUE(e.NextEnabled(c));
    ASSERT_TRUE(e.Next(c, "4").Stored);
    ASSERT_TRUE(e.LengthChanged(c, "6").Stored);
    EXPECT_FALSE(e.NextEnabled(c));  // field 3 has no length and the sum is 10
    EXPECT_TRUE(e.Commit(c).Stored);
    EXPECT_EQ(c.NumFields, 2);
    EXPECT_EQ(c.FieldLength[2], 6);

    Configuration short5 = FixedFields(2, 10);
    e.Setup(short5, {true, true});
    e.Length[1] = 4;
    e.Length[2] = 5;
    const SetupOutcome sum = e.Commit(short5);
    EXPECT_FALSE(sum.Stored);
    EXPECT_EQ(sum.Text, "Total sum of field lengths is not equal to the total record length. ( 10).");
    EXPECT_EQ(sum.Title, "Field Length Error");
    EXPECT_EQ(sum.Focus, "FieldLength");
    EXPECT_EQ(short5.FieldLength[1], 0);  // nothing stored

    // Back from an empty field 3 with the sum reached: "Previous Field" enables "Next Field"
    // by the field count; a change of the length box goes back to the sum.
    e.Length[1] = 4;
    e.Length[2] = 6;
    e.Field = 3;
    ASSERT_TRUE(e.Previous().Stored);
    EXPECT_TRUE(e.NextEnabled(short5));
    ASSERT_TRUE(e.LengthChanged(short5, "6").Stored);
    EXPECT_FALSE(e.NextEnabled(short5));

    e.Field = 40;
    e.Length[40] = 0;
    EXPECT_FALSE(e.NextEnabled(short5));  // never past field 40
}

TEST(RecordEditorLength, ChangesAndNextFieldChecks) {
    struct Case {
        int structure, endEvent;
        const char* text;
        bool refused;
        int stored;
    };
    for (const Case k : {Case{2, 0, "32766", false, 32766},
                         {2, 0, "32767", true, 7},
                         {2, 0, "", false, 0},
                         {0, 2, "12", false, 12},
                         {1, 0, "12", false, 7}}) {
        Configuration c;
        c.RecordStructure = static_cast<int16_t>(k.structure);
        c.EndOfRecordEvent = static_cast<int16_t>(k.endEvent);
        c.FieldLength[1] = 7;
        RecordEditor e;
        e.Setup(c, {});
        const SetupOutcome out = e.LengthChanged(c, k.text);
        EXPECT_EQ(!out.Stored, k.refused) << k.text;
        EXPECT_EQ(e.Length[1], k.stored) << k.text;
        if (k.refused) {
            EXPECT_EQ(out.Text, "Field length must be between 1 and 32766.");
        }
    }
    Configuration c = FixedFields(0, 0);
    RecordEditor e;
    e.Setup(c, {false, true});
    for (const char* text : {"0", "", "32767"}) {
        const SetupOutcome out = e.Next(c, text);
        EXPECT_FALSE(out.Stored) << text;
        EXPECT_EQ(out.Title, "Field Length Error");
        EXPECT_EQ(e.Field, 1);
    }
    EXPECT_TRUE(e.Next(c, "3").Stored);
    EXPECT_EQ(e.Field, 2);
    EXPECT_TRUE(e.Previous().Stored);  // no length check going back
}

TEST(RecordEditorOk, FixedLengthFieldsEndAtTheFirstFieldWithoutLength) {
    Configuration c = FixedFields(0, 0);
    RecordEditor e;
    e.Setup(c, {false, true});
    e.Length[1] = 5;
    e.Length[2] = 3;
    ASSERT_TRUE(e.Commit(c).Stored);
    EXPECT_EQ(c.NumFields, 2);

    // No field at all could not be read back from the saved file: refused.
    Configuration none = FixedFields(0, 0);
    e.Setup(none, {false, true});
    const SetupOutcome out = e.Commit(none);
    EXPECT_FALSE(out.Stored);
    EXPECT_EQ(out.Focus, "FieldLength");
    EXPECT_EQ(none.NumFields, 40);

    Configuration all = FixedFields(0, 0);
    e.Setup(all, {false, true});
    for (int i = 1; i <= 40; ++i) e.Length[i] = 1;
    all.NumFields = 40;
    ASSERT_TRUE(e.Commit(all).Stored);
    EXPECT_EQ(all.NumFields, 40);
}

TEST(RecordEditorOk, CopiesTheWorkingFieldsAndMarksOnlyADifference) {
    Configuration c;
    c.NumFields = 3;
    c.FieldExpression[2] = "field(1)*2";
    RecordEditor e;
    e.Setup(c, {});
    EXPECT_EQ(e.Expression[2], "field(1)*2");
    ASSERT_TRUE(e.Commit(c).Stored);
    EXPECT_FALSE(c.ConfigChanged);

    e.Setup(c, {});
    e.Filter[3] = "N";
    e.Format[3] = "Fixed";
    e.Postamble[1] = "{TAB}";
    e.Preamble = "{HOME}";
    ASSERT_TRUE(e.Commit(c).Stored);
    EXPECT_TRUE(c.ConfigChanged);
    EXPECT_EQ(c.FieldFilter[3], "N");
    EXPECT_EQ(c.FieldFormat[3], "Fixed");
    EXPECT_EQ(c.FieldPostamble[1], "{TAB}");
    EXPECT_EQ(c.RecordPreamble, "{HOME}");
    EXPECT_EQ(c.NumFields, 3);  // only fixed-length fields recount
}

// Next and OK check the expressions of the field and say why, in the evaluator's own words;
// Previous never checks, so a field that does not evaluate yet cannot trap the user.
TEST(RecordEditorLeaving, NextAndOkCheckTheExpressionsAndSayWhyPreviousNeverChecks) {
    struct Case {
        const char* expression;
        const char* format;
        const char* title;  // nullptr: the field may be left
        const char* focus;
        const char* reason;  // the last part of the message
    };
    const Case cases[] = {
        {"", "", nullptr, "", ""},
        {"field(1)*2+1", "0.00", nullptr, "", ""},
        {"1/field(1)", "Fixed", nullptr, "", ""},  // fails only for a zero field
        {"asc(field(1))", "", nullptr, "", ""},
        {"x*1000", "", "Math Expression Error", "FieldExpression",
         "x*1000\r\runknown name 'x': a field is written Field(1)"},
        {"field(1)*", "", "Math Expression Error", "FieldExpression",
         "an operator needs a value on each side"},
        {"(1+2", "", "Math Expression Error", "FieldExpression", "a ')' is missing"},
        {"nosuch(1)", "", "Math Expression Error", "FieldExpression", "unknown function 'nosuch'"},
        {"1 2", "", "Math Expression Error", "FieldExpression", "'2' follows a complete value"},
        {"1\r\n+2", "", "Math Expression Error", "FieldExpression",
         "An expression is one line, as in Field(1)*2."},
        {"", "0.0\n0", "Format Expression Error", "FieldFormat", "A format is one line, as in 0.00"},
    };
    for (const Case& k : cases) {
        Configuration c;
        c.NumFields = 3;
        RecordEditor e;
        e.Setup(c, {});
        e.Field = 2;
        e.Expression[2] = k.expression;
        e.Format[2] = k.format;
        for (int move = 0; move < 2; ++move) {
            SetupOutcome out = move == 0 ? e.Next(c, "0") : e.Commit(c);
            EXPECT_EQ(!out.Stored, k.title != nullptr) << k.expression << " move " << move;
            if (k.title) {
                EXPECT_EQ(out.Title, k.title);
                EXPECT_EQ(out.Focus, k.focus);
                EXPECT_EQ(out.Text.find("The "), 0u) << out.Text;
                EXPECT_NE(out.Text.find("field 2"), std::string::npos) << out.Text;
                EXPECT_NE(out.Text.find(k.reason), std::string::npos) << out.Text;
                EXPECT_EQ(e.Field, 2);
                EXPECT_EQ(c.FieldExpression[2], "");  // OK stored nothing
            } else {
                e.Field = 2;
            }
        }
        const SetupOutcome back = e.Previous();
        EXPECT_TRUE(back.Stored) << k.expression;
        EXPECT_EQ(e.Field, 1);
        EXPECT_EQ(e.Expression[2], k.expression);  // kept in the working copy
    }
}

// Gone back from a field that does not evaluate, OK still finds it and shows it.
TEST(RecordEditorLeaving, OkChecksEveryEditedFieldAndShowsTheOneRefused) {
    Configuration c;
    c.NumFields = 3;
    c.FieldExpression[3] = "field(1";  // from the file, untouched: not the user's doing now
    RecordEditor e;
    e.Setup(c, {});
    e.Field = 2;
    e.Expression[2] = "x*1000";
    ASSERT_TRUE(e.Previous().Stored);
    const SetupOutcome ok = e.Commit(c);
    EXPECT_FALSE(ok.Stored);
    EXPECT_EQ(e.Field, 2);
    EXPECT_NE(ok.Text.find("unknown name 'x'"), std::string::npos) << ok.Text;
    EXPECT_EQ(c.FieldExpression[2], "");

    e.Expression[2] = "field(1)*1000";
    ASSERT_TRUE(e.Commit(c).Stored);
    EXPECT_EQ(c.FieldExpression[2], "field(1)*1000");
    EXPECT_EQ(c.FieldExpression[3], "field(1");
}

}  // namespace
}  // namespace tessaron
