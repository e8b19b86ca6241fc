/*
 * Checks date arithmetic and parsing with a clock that frames drive instead of the system.
 */
#include "engine/storage/clock.h"

#include <gtest/gtest.h>

namespace tt {
namespace {

TEST(Clock, AFixedClockMovesWithTheFramesIntoTheNextDay) {
    const DateTime start = DateTime::parse("2028-02-28T23:59:59").value();
    Clock clock(start);
    // Sixty frames count as 2 seconds, which carry 23:59:59 past midnight into the leap day.
    for (int frame = 0; frame < 60; ++frame) clock.advance_frame();

    EXPECT_EQ(clock.milliseconds(), 2000);
    EXPECT_EQ(clock.now().text(), "2028-02-29T00:00:01");
    EXPECT_EQ(clock.now().midnight().hours_since(start.midnight()), 24);
}

TEST(Clock, OnlyRealDatesParse) {
    for (const char* text : {"", "2026-01-31", "2026-02-30T10:00:00", "2026-01-31T24:00:00", "2026-01-31T10:00:00Z"}) {
        EXPECT_FALSE(DateTime::parse(text)) << text;
    }
}

}  // namespace
}  // namespace tt
