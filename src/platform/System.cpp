#include "platform/System.h"

#include "core/DateTime.h"
#include "platform/Error.h"

#include <random>

namespace platform {
namespace {
std::function<QDateTime()> g_now;
core::RandomSource g_testSource;
std::mt19937_64 g_engine{5489u};
} // namespace

QDateTime Clock::now()
{
    return g_now ? g_now() : QDateTime::currentDateTime();
}

double Clock::nowAsDateTime()
{
    const QDateTime t = now().toLocalTime();
    const QDate d = t.date();
    const QTime tm = t.time();
    return core::toOleDate({d.year(), d.month(), d.day(), tm.hour(), tm.minute(), tm.second(), tm.msec()});
}

long long Clock::msSinceMidnightUtc()
{
    return now().toUTC().time().msecsSinceStartOfDay();
}

void Clock::setNowForTests(std::function<QDateTime()> now) { g_now = std::move(now); }

void Random::Randomize()
{
    if (!g_testSource)
        g_engine.seed(static_cast<std::uint64_t>(Clock::msSinceMidnightUtc()));
}

double Random::Next()
{
    if (g_testSource)
        return g_testSource();
    return std::uniform_real_distribution<double>(0.0, 1.0)(g_engine);
}

core::RandomSource Random::source()
{
    return [] { return Next(); };
}

void Random::setSourceForTests(core::RandomSource source) { g_testSource = std::move(source); }

QString TimeToStr(double value)
{
    return QString::fromStdString(core::timeText(value));
}

double StrToTime(const QString& text)
{
    if (auto value = core::parseTimeText(text.trimmed().toStdString()))
        return *value;
    throw Error(formatMessage("'%s' is not a valid time", text));
}

QString DateTimeToStr(double value)
{
    return QString::fromStdString(core::dateTimeText(value));
}

int StrToInt(const QString& text)
{
    bool ok = false;
    const QString trimmed = text.trimmed();
    int value = trimmed.toInt(&ok, 10);
    if (!ok && trimmed.startsWith(QLatin1Char('$')))
        value = trimmed.mid(1).toInt(&ok, 16);
    if (!ok)
        throw Error(formatMessage("'%s' is not a valid integer value", text));
    return value;
}

} // namespace platform
