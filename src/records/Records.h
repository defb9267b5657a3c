#pragma once
// The records tables: for each of three levels, one table ranked by game time and
// one ranked by moves, fifteen places each.
#include "core/Records.h"

#include <QString>

namespace records {

struct chempT {
    QString Name;
    double DateTime = 0;
    double Result = 0; // game time in days
};

struct chempM {
    QString Name;
    double DateTime = 0;
    int Result = 0; // number of moves
};

constexpr int kLevels = 3;
using TimeTable = chempT[core::kRecordPlaces];
using MoveTable = chempM[core::kRecordPlaces];

// An entry is shown and saved only when all three of its parts are set.
template <typename Entry>
bool isUsed(const Entry& entry)
{
    return !entry.Name.isEmpty() && entry.Result != 0 && entry.DateTime != 0;
}

} // namespace records
