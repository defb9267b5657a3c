#pragma once
// Placing a result in a records table of fifteen places. Place 1 is the best; a
// smaller result is better; among equal results the older entry stays higher.
#include <cstddef>

namespace core {

constexpr int kRecordPlaces = 15;

// Entry needs a `Result` field. Places are 1-based: table[place - 1].
// Returns the place the result takes, or 0 when the table does not take it.
template <typename Entry, typename Result>
int FindRecordPlace(const Entry (&table)[kRecordPlaces], Result result)
{
    int place = 0;
    for (int n = kRecordPlaces; n >= 1; --n) {
        const auto& stored = table[n - 1].Result;
        if (stored <= 0 || stored > result)
            place = n;
    }
    return place;
}

// Makes room at `place` (the entry at place 15 is lost) and writes the new entry there.
template <typename Entry>
void InsertRecord(Entry (&table)[kRecordPlaces], int place, const Entry& entry)
{
    if (place < 1 || place > kRecordPlaces)
        return;
    for (int n = kRecordPlaces - 1; n >= place; --n)
        table[n] = table[n - 1];
    table[place - 1] = entry;
}

} // namespace core
