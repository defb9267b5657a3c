/*
 * Checks the record table's two steps: finding the place a result earns, then inserting an entry
 * there. Places count from 1, lower results are better, and 0 means the result earns no place. A
 * stored result of zero or less marks an empty place.
 */
#include "core/Records.h"

#include <gtest/gtest.h>
#include <initializer_list>

using namespace core;

namespace {

struct Entry {
    int Result = 0;
    int id = 0;
};

struct Table {
    Entry places[kRecordPlaces];
    // Places left out of the list keep a zero result and so are empty. The id remembers the
    // starting place, which shows later where an entry moved. A list may hold at most
    // kRecordPlaces results.
    Table(std::initializer_list<int> results)
    {
        int i = 0;
        for (int r : results) {
            places[i] = {r, i + 1};
            ++i;
        }
    }
};

} // namespace

TEST(Records, FindRecordPlace)
{
    struct Case { const char* what; Table table; int result; int place; };
    const Case cases[] = {
        {"empty table", Table{}, 40, 1},
        {"better than all", Table{10, 20, 30}, 5, 1},
        {"equal goes below", Table{10, 20, 30, 50, 60}, 30, 4},
        {"worse than all used", Table{10, 20, 30}, 99, 4},
        {"full, place 15 equal", Table{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}, 15, 0},
        {"full, better than place 15", Table{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 16}, 15, 15},
        {"zero result counts as empty", Table{10, 0, 30}, 50, 2},
        {"negative result counts as empty", Table{-3}, 50, 1},
    };
    // The first place that is empty or holds a worse result wins: 30 passes its equal and takes
    // place 4 from 50.
    for (const Case& c : cases)
        EXPECT_EQ(FindRecordPlace(c.table.places, c.result), c.place) << c.what;
    // Game times are fractions of a day.
    struct TimeEntry { double Result = 0; };
    TimeEntry times[kRecordPlaces] = {{0.001}, {0.002}};
    EXPECT_EQ(FindRecordPlace(times, 0.0015), 2);
    EXPECT_EQ(FindRecordPlace(times, 0.0), 1); // a zero time is better than anything stored
}

TEST(Records, InsertRecordShiftsDownAndDropsPlace15)
{
    Table table{10, 20, 30, 50, 60};
    InsertRecord(table.places, 4, Entry{30, 99});
    const int expected[] = {10, 20, 30, 30, 50, 60, 0};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(table.places[i].Result, expected[i]) << i;
    // Two entries now have the result 30, so only the id tells the new one from the old.
    EXPECT_EQ(table.places[3].id, 99);
    EXPECT_EQ(table.places[4].id, 4); // the former place 4 moved to 5 with all its fields

    Table full{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
    InsertRecord(full.places, 1, Entry{0, 77});
    EXPECT_EQ(full.places[0].id, 77);
    EXPECT_EQ(full.places[14].Result, 14); // 15 is lost
    InsertRecord(full.places, 15, Entry{100, 78});
    EXPECT_EQ(full.places[14].id, 78);
    EXPECT_EQ(full.places[13].Result, 13); // nothing moved for place 15
}
