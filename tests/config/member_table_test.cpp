// The member table and the file layouts together: every member of the table goes through
// the current format and back, and each older format holds just the members it documents.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>

#include "config/config_dump.h"
#include "config/config_reader.h"
#include "config/config_writer.h"
#include "config/file_layouts.h"
#include "config/members.h"
#include "config_test_support.h"

namespace tessaron {
namespace {

using testing_support::Fixture;
using testing_support::ReadBytes;

// How the current format stores each member (a counted string: Raw).
std::map<const MemberRow*, Stored> CurrentForms() {
    std::map<const MemberRow*, Stored> forms;
    for (const FileSlot& slot : LayoutOf(ConfigFormat::Current))
        if (slot.Member && slot.How != Stored::Length) forms.emplace(slot.Member, slot.How);
    return forms;
}

// A configuration in which every listed entry of every member of the table holds a value of
// its own, which the other variant (0 or 1) never holds, in a form the current format keeps.
Configuration Distinct(int variant) {
    const auto forms = CurrentForms();
    Configuration c;
    int k = 0;
    for (const MemberRow& row : MemberTable()) {
        const auto form = forms.count(&row) ? forms.at(&row) : Stored::Line;
        const int first = row.IsArray ? row.First : -1, last = row.IsArray ? row.Last : -1;
        for (int i = first; i <= last; ++i, ++k) {
            const std::string own = "v" + std::to_string(variant) + ":" + row.Listed(i);
            std::visit(
                [&](auto* value) {
                    using T = std::remove_pointer_t<decltype(value)>;
                    if constexpr (std::is_same_v<T, bool>) {
                        *value = (k + variant) % 2 == 1;
                    } else if constexpr (std::is_same_v<T, std::string>) {
                        if (form == Stored::CharCode || form == Stored::PreInput)
                            *value = std::string(1, static_cast<char>((k + 7 * variant) % 256));
                        else if (form == Stored::CodeLines)
                            *value = testing_support::AllBytes("").substr(0, 256);
                        else
                            *value = form == Stored::Raw ? own + std::string("\r\n\0\xff", 4) : own;
                        if (form == Stored::CodeLines) (*value)[0] = static_cast<char>(k + variant);
                    } else if (row.Range) {
                        *value = static_cast<T>(row.Range->second - variant - int64_t{k % 2} * 2);
                    } else {
                        *value = static_cast<T>(1000 + 2 * k + variant);
                    }
                },
                row.At(c, i));
        }
    }
    return c;
}

// The listing as name -> value, without the two lines about the file.
std::map<std::string, std::string> Listing(const Configuration& c) {
    std::map<std::string, std::string> entries;
    std::istringstream lines(DumpConfiguration(c));
    for (std::string line; std::getline(lines, line);) {
        const size_t eq = line.find('=');
        entries[line.substr(0, eq)] = line.substr(eq + 1);
    }
    for (const char* state : FileStateMembers) entries.erase(state);
    return entries;
}

// The entries a format holds: read over two configurations that differ in every entry,
// those the file sets come out alike.
std::set<std::string> HeldEntries(const std::string& bytes) {
    Configuration first = Distinct(0), second = Distinct(1);
    EXPECT_TRUE(ParseConfigFile(bytes, first).Complete);
    EXPECT_TRUE(ParseConfigFile(bytes, second).Complete);
    const auto a = Listing(first), b = Listing(second);
    std::set<std::string> held;
    for (const auto& [name, value] : a)
        if (b.at(name) == value) held.insert(name);
    return held;
}

// Every listed entry of the table except the named members (all their entries) and entries.
std::set<std::string> AllEntriesExcept(const std::set<std::string>& left) {
    std::set<std::string> entries;
    for (const auto& [name, value] : Listing(Configuration()))
        if (!left.count(name) && !left.count(name.substr(0, name.find('[')))) entries.insert(name);
    return entries;
}

TEST(MemberTable, EveryLayoutSlotNamesAnEntryOfTheTableAndRawCharactersFollowTheirLength) {
    for (const ConfigFormat format :
         {ConfigFormat::Current, ConfigFormat::Version200, ConfigFormat::Version11}) {
        std::set<std::pair<const MemberRow*, int>> lengths;
        for (const FileSlot& slot : LayoutOf(format)) {
            if (slot.How == Stored::Skipped || slot.How == Stored::Discarded) continue;
            ASSERT_NE(slot.Member, nullptr) << "format " << static_cast<int>(format);
            const MemberRow& row = *slot.Member;
            if (row.IsArray) {
                EXPECT_GE(slot.Index, 0) << row.Name;
                EXPECT_LE(slot.Index, row.Last) << row.Name;
            } else {
                EXPECT_EQ(slot.Index, -1) << row.Name;
            }
            if (slot.How == Stored::Length) lengths.insert({&row, slot.Index});
            if (slot.How == Stored::Raw)
                EXPECT_TRUE(lengths.count({&row, slot.Index})) << row.Listed(slot.Index);
        }
    }
}

TEST(MemberTable, EveryMemberOfTheTableGoesThroughTheCurrentFormatAndBack) {
    const Configuration source = Distinct(0);
    ASSERT_EQ(FindUnstorableMember(source), "");
    const std::string bytes = FormatConfigFile(source);
    Configuration target = Distinct(1);
    const ParsedConfigFile parsed = ParseConfigFile(bytes, target);
    ASSERT_TRUE(parsed.Complete) << parsed.Problem;

    // Entry 0 of the output strings belongs to no button and is not saved.
    const std::set<std::string> unsaved = {"StringCaption[0]", "StringText[0]"};
    const auto written = Listing(source), kept = Listing(Distinct(1)), read = Listing(target);
    for (const auto& [name, value] : read)
        EXPECT_EQ(value, unsaved.count(name) ? kept.at(name) : written.at(name)) << name;
    EXPECT_EQ(HeldEntries(bytes), AllEntriesExcept(unsaved));
}

TEST(MemberTable, OlderFormatsHoldTheMembersTheyDocumentAndNoOthers) {
    // Version 2.00 numbered the output string buttons from 0 and held no hot keys,
    // expressions or the two activation options.
    std::set<std::string> version200 =
        AllEntriesExcept({"StringText[0]", "StringCaption[20]", "ActivateSuspended", "AlwaysOnTop",
                          "HotKeyCode", "HotKeyAction", "HotKeyString", "FieldExpression"});
    EXPECT_EQ(HeldEntries(ReadBytes(Fixture("version200.qr3"))), version200);

    const std::set<std::string> version11 = AllEntriesExcept(
        {"StringCaption[0]",   "StringText[0]",    "OutBufferSize",        "StartOfRecordEvent",
         "StartOfRecordChars", "EndOfRecordChars", "PreInputTable",        "DdeTransTable",
         "LogTransTable",      "FieldFormat",      "FieldExpression",      "CmdLinkApp",
         "CmdLinkTopic",       "CmdLinkItem",      "CmdLinkAuto",          "BufLinkApp",
         "BufLinkTopic",       "BufLinkItem",      "BufLinkAuto",          "BufLinkStripCrLf",
         "ShowDateTime",       "DateTimeFormat",   "MinimizeOnActivation", "ActivateSuspended",
         "AlwaysOnTop",        "LogFileName",      "HotKeyCode",           "HotKeyAction",
         "HotKeyString",       "DdeTopic",         "InterCharDelay"});
    EXPECT_EQ(HeldEntries(ReadBytes(Fixture("version11.qr1"))), version11);
}

}  // namespace
}  // namespace tessaron
