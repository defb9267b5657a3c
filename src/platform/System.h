#pragma once
// The clock, the random source and the text conversions of the platform.
// The clock and the random source are injectable for tests.
#include "core/Game.h"

#include <QDateTime>
#include <QString>
#include <functional>

namespace platform {

class Clock {
public:
    static QDateTime now(); // local time
    // The current local date and time as a date-time value (days since 30.12.1899).
    static double nowAsDateTime();
    static long long msSinceMidnightUtc();
    static void setNowForTests(std::function<QDateTime()> now);
};

// The uniform random generator. Randomize re-seeds it from the clock; Random draws
// a number in [0, 1).
class Random {
public:
    static void Randomize();
    static double Next();
    static core::RandomSource source(); // Next as a function
    // Tests replace the generator: Randomize then leaves it alone.
    static void setSourceForTests(core::RandomSource source);
};

// The user's long time format and its reading back ("'%s' is not a valid time").
QString TimeToStr(double value);
double StrToTime(const QString& text);
// "dd.MM.yyyy", and the time unless it is midnight.
QString DateTimeToStr(double value);
// Whole numbers in decimal ("'%s' is not a valid integer value").
int StrToInt(const QString& text);

} // namespace platform
