#include "records/ShortestSearch.h"

#include "picture/Files.h"
#include "platform/BackgroundThreads.h"

#include <QByteArrayView>
#include <QMetaObject>
#include <QtDebug>

#include <algorithm>

namespace records {

namespace {

using core::solver::Bounds;
using core::solver::PatternTable;

// A table file larger than this is no table of ours.
constexpr qint64 kLargestTableFile = qint64(2) << 30;

} // namespace

SolverTables SolverTables::standard()
{
    SolverTables tables;
    tables.small = [] { return core::solver::buildSmallTable(); };
    tables.full = [](const std::function<bool()>& stop) { return core::solver::buildFullTable(stop); };
    tables.serialize = [](const PatternTable& table) { return core::solver::serialize(table); };
    tables.deserialize = [](std::span<const std::uint8_t> bytes) { return core::solver::deserialize(bytes); };
    tables.cacheFile = platform::cacheFilePath(QStringLiteral("shortest-moves.table"));
    return tables;
}

std::optional<SolverTables>& SolverTables::forTests()
{
    static std::optional<SolverTables> tables;
    return tables;
}

std::optional<int> ShortestSearch::LastGame::upper() const
{
    std::optional<int> best = bounds.upper;
    if (playerMoves && (!best || *playerMoves < *best))
        best = playerMoves;
    return best;
}

ShortestSearch::ShortestSearch()
    : tables_(SolverTables::forTests() ? *SolverTables::forTests() : SolverTables::standard()),
      receiver_(std::make_unique<QObject>())
{
}

ShortestSearch::~ShortestSearch()
{
    {
        const std::lock_guard lock(mutex_);
        quit_ = true;
        wanted_ = 0;
    }
    wake_.notify_all();
    if (tableThread_.joinable()) {
        tableThread_.request_stop();
        tableThread_.join();
    }
    if (searchThread_.joinable())
        searchThread_.join();
}

void ShortestSearch::gameStarted(const core::solver::Position& start)
{
    last_ = LastGame{};
    last_.game = ++gamesStarted_;
    last_.start = start;
    last_.running = true;
    last_.phase = Phase::Searching;
    ensureTable();
    {
        const std::lock_guard lock(mutex_);
        wanted_ = last_.game;
        job_ = Job{last_.game, start};
    }
    wake_.notify_all();
    if (!searchThread_.joinable())
        searchThread_ = std::jthread([this] { searchLoop(); });
    if (OnChange)
        OnChange();
}

void ShortestSearch::gameWon(int moves)
{
    if (!last_.running)
        return;
    last_.running = false;
    last_.playerMoves = moves;
    if (OnChange)
        OnChange();
}

void ShortestSearch::gameEnded()
{
    if (!last_.running)
        return;
    last_.running = false;
    {
        const std::lock_guard lock(mutex_);
        wanted_ = 0;
        job_.reset();
    }
    // The search thread tells what it proved before it stopped; until then the bounds
    // known are the ones to show.
    if (last_.phase == Phase::Searching)
        last_.phase = Phase::Stopped;
    if (OnChange)
        OnChange();
}

bool ShortestSearch::fullTableReady() const
{
    return tableVersion_.load() > 0;
}

void ShortestSearch::waitForTable()
{
    if (tableThread_.joinable())
        tableThread_.join();
}

void ShortestSearch::searchLoop()
{
    platform::lowerThisThreadToIdle();
    for (;;) {
        Job job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return quit_ || job_; });
            if (quit_)
                return;
            job = *job_;
            job_.reset();
        }
        searching_ = job.game;
        search(job);
        searching_ = 0;
    }
}

std::shared_ptr<const PatternTable> ShortestSearch::bestTable(int* version)
{
    {
        const std::lock_guard lock(mutex_);
        *version = tableVersion_.load();
        if (full_)
            return full_;
    }
    if (!small_)
        small_ = tables_.small();
    return small_;
}

void ShortestSearch::search(const Job& job)
{
    const std::chrono::nanoseconds began = platform::thisThreadCpuTime();
    // The thread's clock is a system call: read at every 256th question only.
    unsigned asked = 0;
    bool spent = false;
    auto outOfTime = [&] {
        if (!spent && (asked++ & 255) == 0)
            spent = platform::thisThreadCpuTime() - began > tables_.cpuCap;
        return spent;
    };
    int proven = 0;
    for (;;) {
        int version = 0;
        const std::shared_ptr<const PatternTable> table = bestTable(&version);
        // A better table coming in starts the search again with it; what was proven stays.
        const auto stop = [&] { return wanted_.load() != job.game || outOfTime() || tableVersion_.load() != version; };
        const auto progress = [&](const Bounds& bounds) {
            if (bounds.lower > proven) {
                proven = bounds.lower;
                post(job.game, Phase::Searching, {proven, bounds.upper});
            }
        };
        const core::solver::Result result = core::solver::solve(job.start, *table, stop, progress);
        proven = std::max(proven, result.bounds.lower);
        const Bounds bounds{proven, result.bounds.upper};
        if (bounds.proven()) {
            post(job.game, Phase::Proven, bounds, result.clicks);
            return;
        }
        if (wanted_.load() != job.game) {
            post(job.game, Phase::Stopped, bounds, result.clicks);
            return;
        }
        if (tableVersion_.load() != version && !outOfTime())
            continue;
        post(job.game, Phase::Capped, bounds, result.clicks);
        return;
    }
}

void ShortestSearch::post(int game, Phase phase, Bounds bounds, std::vector<int> clicks)
{
    QMetaObject::invokeMethod(
        receiver_.get(),
        [this, game, phase, bounds, clicks = std::move(clicks)]() mutable {
            take(game, phase, bounds, std::move(clicks));
        },
        Qt::QueuedConnection);
}

void ShortestSearch::take(int game, Phase phase, Bounds bounds, std::vector<int> clicks)
{
    if (game != last_.game)
        return;
    // A game ended unwon keeps its search's last word, as stopped.
    if (phase == Phase::Searching && last_.phase != Phase::Searching)
        phase = last_.phase;
    last_.phase = phase;
    last_.bounds.lower = std::max(last_.bounds.lower, bounds.lower);
    if (bounds.upper)
        last_.bounds.upper = bounds.upper;
    if (!clicks.empty())
        last_.clicks = std::move(clicks);
    if (OnChange)
        OnChange();
}

void ShortestSearch::ensureTable()
{
    if (tableStarted_)
        return;
    tableStarted_ = true;
    tableThread_ = std::jthread([this](std::stop_token stop) { tableWork(stop); });
}

void ShortestSearch::tableWork(std::stop_token stop)
{
    platform::lowerThisThreadToIdle();
    std::unique_ptr<PatternTable> table;
    // A damaged or foreign file is no table: it is built again and written over.
    if (const std::optional<QByteArray> bytes = platform::readRegularFile(tables_.cacheFile, kLargestTableFile, stop))
        table = tables_.deserialize(
            std::span(reinterpret_cast<const std::uint8_t*>(bytes->constData()), static_cast<std::size_t>(bytes->size())));
    if (!table && !stop.stop_requested()) {
        table = tables_.full([&stop] { return stop.stop_requested(); });
        if (table) {
            const std::vector<std::uint8_t> bytes = tables_.serialize(*table);
            QString error;
            if (!platform::replaceFile(tables_.cacheFile,
                                       QByteArrayView(reinterpret_cast<const char*>(bytes.data()),
                                                      static_cast<qsizetype>(bytes.size())),
                                       &error))
                qWarning().noquote() << "The shortest moves' table is not kept:" << error;
        }
    }
    if (!table)
        return;
    const std::lock_guard lock(mutex_);
    full_ = std::move(table);
    ++tableVersion_;
}

} // namespace records
