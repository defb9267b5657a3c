#include "core/DateTime.h"

#include <gtest/gtest.h>

using namespace core;

TEST(DateTime, KnownDatesBothWays)
{
    struct Case { CivilDateTime civil; double ole; };
    const Case cases[] = {
        {{1899, 12, 30, 0, 0, 0, 0}, 0.0},
        {{1899, 12, 31, 0, 0, 0, 0}, 1.0},
        {{1900, 1, 1, 6, 0, 0, 0}, 2.25},
        {{2000, 1, 1, 0, 0, 0, 0}, 36526.0},
        {{2026, 12, 15, 12, 0, 0, 0}, 46371.5},
        {{2024, 2, 29, 18, 0, 0, 0}, 45351.75}, // leap day
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(toOleDate(c.civil), c.ole);
        EXPECT_EQ(fromOleDate(c.ole), c.civil);
    }
}

TEST(DateTime, MidnightAndDayBoundariesRoundTrip)
{
    // The last second of a day and the first of the next.
    const CivilDateTime last{2026, 12, 31, 23, 59, 59, 0};
    const CivilDateTime first{2027, 1, 1, 0, 0, 0, 0};
    EXPECT_EQ(fromOleDate(toOleDate(last)), last);
    EXPECT_EQ(fromOleDate(toOleDate(first)), first);
    EXPECT_NEAR(toOleDate(first) - toOleDate(last), 1.0 / 86400, 1e-9);
    // A value a hair below midnight (floating noise) rounds to midnight of the next day.
    EXPECT_EQ(fromOleDate(toOleDate(first) - 1e-10), first);
    // Before 1899-12-30 the fraction is the time of day after the sign.
    EXPECT_EQ(fromOleDate(-1.25), (CivilDateTime{1899, 12, 29, 6, 0, 0, 0}));
}

TEST(DateTime, TimeTextAndItsReadingBack)
{
    struct Case { long long seconds; const char* text; };
    const Case cases[] = {{0, "00:00:00"}, {1, "00:00:01"}, {3599, "00:59:59"}, {3600 * 13 + 61, "13:01:01"},
                          {86399, "23:59:59"}, {86400 + 5, "00:00:05"}}; // past a day only the time shows
    for (const Case& c : cases) {
        const double value = secondsToDays(c.seconds);
        EXPECT_EQ(timeText(value), c.text);
        EXPECT_DOUBLE_EQ(*parseTimeText(c.text), secondsToDays(c.seconds % 86400));
    }
    EXPECT_DOUBLE_EQ(*parseTimeText("7:05:09"), secondsToDays(7 * 3600 + 5 * 60 + 9));
    for (const char* bad : {"", "12:00", "24:00:00", "00:60:00", "1:2:3:4", "ab:cd:ef", "000:00:00", "-1:00:00"})
        EXPECT_FALSE(parseTimeText(bad).has_value()) << bad;
}

TEST(DateTime, DateTimeTextOmitsMidnight)
{
    EXPECT_EQ(dateTimeText(toOleDate({2026, 3, 7, 0, 0, 0, 0})), "07.03.2026");
    EXPECT_EQ(dateTimeText(toOleDate({2026, 3, 7, 9, 4, 2, 0})), "07.03.2026 09:04:02");
    EXPECT_EQ(dateTimeText(toOleDate({1999, 12, 31, 23, 59, 59, 0})), "31.12.1999 23:59:59");
}
