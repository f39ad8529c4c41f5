#include "support/game/GameTest.h"

using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

using DriveScriptTest = GameTest;

TEST_F(DriveScriptTest, RepeatingNoTimesRunsNothingAndOnlyNumbersCompare) {
    // Merging what is not there fails, so this line passes only if it runs nothing.
    Drive("repeat 0 merge \"Nothing\"");
    Drive("expect no items \"Nothing\" > 5\nexpect items \"Nothing\" < 5");

    // The cell holds no number, so neither a comparison nor its opposite holds.
    for (const char* line : {"expect no cell 3 3 > 5", "expect cell 3 3 > 5", "expect no cell 3 3 < 5"})
        EXPECT_THAT([&] { Drive(line); }, ThrowsMessage<DriveError>(HasSubstr("which is no number"))) << line;
    EXPECT_THAT([&] { Drive("repeat -1 back"); }, ThrowsMessage<DriveError>(HasSubstr("fewer than 0")));
}

} // namespace
