#pragma once
// Date-time values as the records store them: days since 30 December 1899 00:00 local
// time, the fraction being the time of day (one second is 1/86400). Also the texts
// the clock and the records window show.
#include <optional>
#include <string>
#include <string_view>

namespace core {

struct CivilDateTime {
    int year = 1899, month = 12, day = 30;
    int hour = 0, minute = 0, second = 0, millisecond = 0;
    bool operator==(const CivilDateTime&) const = default;
};

double toOleDate(const CivilDateTime& t);
CivilDateTime fromOleDate(double value);

// Whole seconds of a game time as a fraction of a day.
double secondsToDays(long long seconds);

// "HH:MM:SS" of the time-of-day part, hours with a leading zero.
std::string timeText(double value);
// Reads "H:MM:SS" or "HH:MM:SS" back to a time of day; nothing for any other text.
std::optional<double> parseTimeText(std::string_view text);
// "dd.MM.yyyy", followed by one space and the time unless the time is midnight.
std::string dateTimeText(double value);

} // namespace core
