/*
 * Converts between OLE day values, calendar fields and clock texts. Both directions go through a
 * count of days from 1970-01-01, shifted by kOleEpoch. Reading a value first splits it into whole
 * days and milliseconds, and the text functions build on that result; the parser returns a bare
 * time of day, a value from 0 to just under 1.
 */
#include "core/DateTime.h"

#include <cmath>
#include <cstdio>

namespace core {
namespace {

constexpr long long kMsPerDay = 86'400'000;

// Days from 1970-01-01 to a civil date (proleptic Gregorian), after H. Hinnant.
long long daysFromCivil(long long y, unsigned m, unsigned d)
{
    // January and February count as months of the year before, which puts a leap day at the very
    // end of the shifted year.
    y -= m <= 2;
    // Division cuts toward zero, so a negative year is lowered by 399 first: year -1 falls in era
    // -1, not 0, and yoe stays within 0..399.
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<long long>(doe) - 719468;
}

void civilFromDays(long long z, int& y, int& m, int& d)
{
    z += 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // Leap days are taken out before dividing by 365; without this the last day of an era, 146096,
    // would give year 400 instead of 399.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(yoe + era * 400 + (m <= 2));
}

const long long kOleEpoch = daysFromCivil(1899, 12, 30);

// Milliseconds of the day from the fraction; negative dates keep their time of day
// as a positive fraction after the sign, as OLE dates do.
void split(double value, long long& days, long long& ms)
{
    days = static_cast<long long>(value); // toward zero
    ms = std::llround(std::fabs(value - static_cast<double>(days)) * kMsPerDay);
    // Rounding can fill up a whole day: 1.9999999999 gives 86 400 000 ms, which becomes 00:00 of
    // day 2 instead of hour 24.
    if (ms >= kMsPerDay) {
        ms -= kMsPerDay;
        days += value < 0 ? -1 : 1;
    }
}

} // namespace

double toOleDate(const CivilDateTime& t)
{
    const long long days = daysFromCivil(t.year, t.month, t.day) - kOleEpoch;
    const double fraction =
        (t.hour * 3'600'000.0 + t.minute * 60'000.0 + t.second * 1000.0 + t.millisecond) / kMsPerDay;
    // Before the epoch the time is subtracted: 29 December 1899 06:00 is -1 - 0.25 = -1.25, which
    // split reads back as day -1 and 06:00.
    return days >= 0 ? days + fraction : days - fraction;
}

CivilDateTime fromOleDate(double value)
{
    long long days = 0, ms = 0;
    split(value, days, ms);
    CivilDateTime t;
    civilFromDays(days + kOleEpoch, t.year, t.month, t.day);
    t.hour = static_cast<int>(ms / 3'600'000);
    t.minute = static_cast<int>(ms / 60'000 % 60);
    t.second = static_cast<int>(ms / 1000 % 60);
    t.millisecond = static_cast<int>(ms % 1000);
    return t;
}

double secondsToDays(long long seconds)
{
    return static_cast<double>(seconds * 1000) / kMsPerDay;
}

std::string timeText(double value)
{
    const CivilDateTime t = fromOleDate(value);
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", t.hour, t.minute, t.second);
    return text;
}

std::optional<double> parseTimeText(std::string_view text)
{
    int parts[3] = {0, 0, 0};
    int index = 0;
    int digits = 0;
    for (const char c : text) {
        if (c >= '0' && c <= '9') {
            // Refusing a third digit also keeps the number from overflowing.
            if (++digits > 2)
                return std::nullopt;
            parts[index] = parts[index] * 10 + (c - '0');
        } else if (c == ':' && digits > 0 && index < 2) {
            ++index;
            digits = 0;
        } else {
            return std::nullopt;
        }
    }
    // Both colons and a digit after the second are required, so "12:30" and "12:30:" give nothing,
    // as does "24:00:00".
    if (index != 2 || digits == 0 || parts[0] > 23 || parts[1] > 59 || parts[2] > 59)
        return std::nullopt;
    return secondsToDays(parts[0] * 3600LL + parts[1] * 60LL + parts[2]);
}

std::string dateTimeText(double value)
{
    const CivilDateTime t = fromOleDate(value);
    char text[32];
    std::snprintf(text, sizeof text, "%02d.%02d.%04d", t.day, t.month, t.year);
    std::string result = text;
    if (t.hour != 0 || t.minute != 0 || t.second != 0)
        result += ' ' + timeText(value);
    return result;
}

} // namespace core
