#include <gtest/gtest.h>

#include "setup/record_wizard.h"

namespace tessaron {
namespace {

TEST(RecTypeContinue, AMissingSpecialCharacterIsReportedForTheStartEventFirst) {
    struct Case {
        int start, end;
        std::string startChars, endChars;
        const char* title;  // nullptr: accepted
        const char* focus;
    };
    const Case cases[] = {
        {3, 3, "", "", InvalidStartEventTitle, "Text1"}, {3, 3, "*", "", InvalidEndEventTitle, "Text2"},
        {0, 3, "", "", InvalidEndEventTitle, "Text2"},   {3, 0, "", "\r", InvalidStartEventTitle, "Text1"},
        {3, 3, std::string(1, '\0'), "#", nullptr, ""},  {1, 0, "", "", nullptr, ""},
    };
    for (const Case& k : cases) {
        Configuration c;
        RecordEventsModel m;
        m.Load(c);
        m.Start = k.start;
        m.End = k.end;
        m.StartChars = k.startChars;
        m.EndChars = k.endChars;
        const SetupOutcome out = m.Commit(c);
        if (!k.title) {
            EXPECT_TRUE(out.Stored);
            EXPECT_EQ(c.StartOfRecordEvent, k.start);
            EXPECT_EQ(c.StartOfRecordChars, k.startChars);  // a NUL is stored as a real NUL
            EXPECT_TRUE(c.ConfigChanged);
            continue;
        }
        EXPECT_FALSE(out.Stored);
        EXPECT_EQ(out.Text, "Invalid Input - Special Character Must Be Specified!");
        EXPECT_EQ(out.Title, k.title);
        EXPECT_EQ(out.Icon, MessageIcon::Exclamation);
        EXPECT_EQ(out.Focus, k.focus);
        EXPECT_EQ(c.StartOfRecordEvent, 0);  // nothing stored
        EXPECT_EQ(c.EndOfRecordEvent, 0);
        EXPECT_FALSE(c.ConfigChanged);
    }
}

TEST(RecTypeContinue, TheEndEventChoosesTheNextDialogAndAFixedByteCountMakesFortyFixedFields) {
    const WizardStep next[] = {WizardStep::RecordStructure, WizardStep::TimeDelay, WizardStep::FixedLength,
                               WizardStep::RecordStructure};
    for (int end = 0; end < 4; ++end) {
        Configuration c;
        RecordEventsModel m;
        m.Load(c);
        m.End = end;
        m.EndChars = "\x03";
        ASSERT_TRUE(m.Commit(c).Stored);
        EXPECT_EQ(m.Next, next[end]) << end;
        EXPECT_EQ(c.EndOfRecordEvent, end);
        EXPECT_EQ(c.EndOfRecordChars, "\x03");
        EXPECT_EQ(c.ConfigChanged, end != 0);  // only a changed event marks the configuration
        EXPECT_EQ(c.RecordStructure, end == 2 ? 2 : 0);
        EXPECT_EQ(c.NumFields, end == 2 ? 40 : 1);
    }
}

TEST(DigitBoxes, TakeDigitsAndBackspaceOnly) {
    for (char ch : std::string("0123456789\b")) EXPECT_TRUE(DigitBoxAccepts(ch));
    for (char ch : std::string("a.,- +\r\t")) EXPECT_FALSE(DigitBoxAccepts(ch)) << int(ch);
}

TEST(TimedContinue, TicksFromOneTo255RoundedHalvesToEven) {
    struct Case {
        const char* text;
        int stored;  // 0: refused
    };
    for (const Case k : {Case{"0", 0},
                         {"1", 1},
                         {"255", 255},
                         {"256", 0},
                         {"2.5", 2},
                         {"3.5", 4},
                         {"", 0},
                         {"0.5", 0},
                         {"254.5", 254},
                         {"255.5", 0}}) {
        Configuration c;
        TimeDelayModel m;
        m.Load(c);
        EXPECT_EQ(m.Ticks, "3");
        m.Ticks = k.text;
        const SetupOutcome out = m.Commit(c);
        EXPECT_EQ(out.Stored, k.stored != 0) << k.text;
        EXPECT_EQ(c.ClockTicks, k.stored ? k.stored : 3) << k.text;
        if (!out.Stored) {
            EXPECT_EQ(out.Text, "Time between records must range between 1 and 255");
            EXPECT_EQ(out.Title, "Invalid Input");
            EXPECT_EQ(out.Icon, MessageIcon::None);
            EXPECT_EQ(out.Focus, "ClockTicks");
        }
    }
}

TEST(FixedContinue, RecordLengthFromOneTo32766) {
    struct Case {
        const char* text;
        int stored;
    };
    for (const Case k : {Case{"0", 0}, {"1", 1}, {"32766", 32766}, {"32767", 0}, {"", 0}, {"99999", 0}}) {
        Configuration c;
        c.NumFields = 3;
        FixedLengthModel m;
        m.Length = k.text;
        const SetupOutcome out = m.Commit(c);
        EXPECT_EQ(out.Stored, k.stored != 0) << k.text;
        EXPECT_EQ(c.RecordLength, k.stored) << k.text;
        EXPECT_EQ(c.NumFields, k.stored ? 40 : 3);
        if (!out.Stored) {
            EXPECT_EQ(out.Text, "Record Length Must Be Between 1 and 32766");
            EXPECT_EQ(out.Icon, MessageIcon::Exclamation);
        }
    }
    EXPECT_TRUE(FixedLengthModel::Frame().BytesDefinedShown);
    EXPECT_TRUE(FixedLengthModel::Frame().FieldButtonsShown);
}

TEST(RecStructureContinue, WritesOfEachStructure) {
    struct Case {
        int structure;
        WizardStep next;
        int numFields;
        bool lengthsCleared, buttons;
    };
    for (const Case k : {Case{0, WizardStep::Editor, 1, true, false},
                         {1, WizardStep::Delimiter, 7, false, true},
                         {2, WizardStep::Editor, 40, false, true}}) {
        Configuration c;
        c.NumFields = 7;
        c.RecordStructure = 1;
        for (int i = 1; i <= 40; ++i) c.FieldLength[i] = 2;
        RecordStructureModel m;
        m.Load(c);
        EXPECT_EQ(m.Structure, 1);
        m.Structure = k.structure;
        ASSERT_TRUE(m.Commit(c).Stored);
        EXPECT_EQ(c.RecordStructure, k.structure);
        EXPECT_EQ(c.ConfigChanged, k.structure != 1);
        EXPECT_EQ(m.Next, k.next);
        EXPECT_EQ(c.NumFields, k.numFields);
        for (int i = 1; i <= 40; ++i) EXPECT_EQ(c.FieldLength[i], k.lengthsCleared ? 0 : 2);
        EXPECT_FALSE(m.Frame.BytesDefinedShown);
        EXPECT_EQ(m.Frame.FieldButtonsShown, k.buttons);
    }
}

TEST(DelimContinue, FieldCountFromTwoToFortyClearsTheLengths) {
    struct Case {
        const char* text;
        int stored;
    };
    for (const Case k : {Case{"1", 0}, {"2", 2}, {"40", 40}, {"41", 0}, {"", 0}, {"3", 3}}) {
        Configuration c;
        c.NumFields = 3;
        c.FieldLength[5] = 9;
        DelimiterModel m;
        m.Load(c);
        EXPECT_EQ(m.Row, ',');
        EXPECT_EQ(m.Count, "3");
        m.Row = 9;
        m.Count = k.text;
        const SetupOutcome out = m.Commit(c);
        EXPECT_EQ(out.Stored, k.stored != 0) << k.text;
        if (!out.Stored) {
            EXPECT_EQ(out.Text, "Number of Fields Must Be Between 2 and 40");
            EXPECT_EQ(out.Title, "Invalid Input");
            EXPECT_EQ(out.Icon, MessageIcon::Exclamation);
            EXPECT_EQ(out.Focus, "Text1");
            EXPECT_EQ(c.Delimiter, ",");
            EXPECT_EQ(c.FieldLength[5], 9);
            EXPECT_FALSE(c.ConfigChanged);
            continue;
        }
        EXPECT_EQ(c.NumFields, k.stored);
        EXPECT_EQ(c.Delimiter, "\t");
        EXPECT_EQ(c.FieldLength[5], 0);
        EXPECT_TRUE(c.ConfigChanged);
    }
    Configuration same;
    same.NumFields = 3;
    DelimiterModel m;
    m.Load(same);
    ASSERT_TRUE(m.Commit(same).Stored);
    EXPECT_FALSE(same.ConfigChanged);  // neither the delimiter nor the count changed
}

TEST(DelimOptions, RowTextsByCode) {
    const auto rows = DelimiterRows();
    EXPECT_EQ(rows[0], " 0\t    NUL  ");
    EXPECT_EQ(rows[9], " 9\t    TAB");
    EXPECT_EQ(rows[13], " 13  \t\rCR    ");
    EXPECT_EQ(rows[32], " 32\t    SPACE");
    EXPECT_EQ(rows[44], " 44\t,   COMMA");
    EXPECT_EQ(rows[65], " 65  \tA");
    EXPECT_EQ(rows[255], " 255  \t\xFF");
}

}  // namespace
}  // namespace tessaron
