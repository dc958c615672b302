#include "config/modes.h"

#include <gtest/gtest.h>

#include "config/configuration.h"

namespace tessaron {
namespace {

TEST(Modes, NamesCompareWithTheStoredNumbers) {
    Configuration c;
    EXPECT_TRUE(c.TransferMode == TransferMode::SendKeystrokes);
    c.TransferMode = Stored(TransferMode::LogToDisk);
    EXPECT_EQ(c.TransferMode, 2);
    EXPECT_TRUE(c.TransferMode == TransferMode::LogToDisk);
    EXPECT_TRUE(c.TransferMode != TransferMode::DdeServer);
    EXPECT_TRUE(TransferMode::LogToDisk == c.TransferMode);
    c.TransferMode = 7;  // kept as read, named by none
    EXPECT_EQ(Stored(StoredAs<TransferMode>(c.TransferMode)), 7);
}

TEST(Modes, ValuesAreTheOnesTheFileStores) {
    EXPECT_EQ(Stored(TransferMode::DdeServer), 1);
    EXPECT_EQ(Stored(StartOfRecordEvent::AlphaNumericChar), 1);
    EXPECT_EQ(Stored(StartOfRecordEvent::SpecialChar), 3);
    EXPECT_EQ(Stored(EndOfRecordEvent::TimeDelay), 1);
    EXPECT_EQ(Stored(EndOfRecordEvent::ByteCount), 2);
    EXPECT_EQ(Stored(RecordStructure::DelimitedFields), 1);
    EXPECT_EQ(Stored(RecordStructure::FixedLengthFields), 2);
    EXPECT_EQ(Stored(FlowControl::Hardware), 2);
    EXPECT_EQ(Stored(FlowControl::OptoRs), 3);
    EXPECT_EQ(Stored(ActivationMode::VirtualInstrument), 2);
    EXPECT_EQ(Stored(ActivationMode::Test), 3);
}

}  // namespace
}  // namespace tessaron
