/*
 * Finds the shortest solution of each game's start on two background threads at idle priority: one
 * loads or builds the full pattern table, the other solves. The form's side steers the solver
 * through wanted_, which holds the game's number, 0 for none or -1 to quit. Results come back
 * through the single slot report_, which a timer polls, and take merges them into last_. The
 * solver begins with the small table and starts over when the full one arrives.
 */
#include "records/ShortestSearch.h"

#include "picture/Files.h"
#include "platform/BackgroundThreads.h"

#include <QByteArrayView>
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

// The constructor takes its copy from here, so a set put in later has no effect on a search
// already made.
std::optional<SolverTables>& SolverTables::forTests()
{
    static std::optional<SolverTables> tables;
    return tables;
}

// The smaller of the search's upper bound and the player's count, as a finished game is itself a
// solution: 60 from the search and 54 from the player give 54. With neither there is no bound.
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
    // The threads never call into the form; this timer fetches their reports, so last_ changes and
    // OnChange runs on the timer's own thread.
    look_ = new QTimer(receiver_.get());
    look_->setInterval(100);
    QObject::connect(look_, &QTimer::timeout, receiver_.get(), [this] { lookForReport(); });
}

ShortestSearch::~ShortestSearch()
{
    look_->stop();
    // -1 differs from every game's number, so it stops a running search, and the notify wakes a
    // waiting one. Both threads are joined here because they use members that are about to go.
    wanted_ = -1;
    wanted_.notify_all();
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
    // The old search stops, and no one reads the start while it changes.
    wanted_.store(0);
    for (int cell = 0; cell < core::solver::kCells; ++cell)
        start_[cell].store(start[cell], std::memory_order_relaxed);
    // The release store publishes the cells written above: a search thread that reads this number
    // with acquire also sees them.
    wanted_.store(last_.game, std::memory_order_release);
    wanted_.notify_all();
    // The thread is started by the first game and then kept; later games wake it by the notify.
    if (!searchThread_.joinable())
        searchThread_ = std::jthread([this] { searchLoop(); });
    // The final report of the previous game stopped the timer.
    look_->start();
    if (OnChange)
        OnChange();
}

void ShortestSearch::gameWon(int moves)
{
    if (!last_.running)
        return;
    // wanted_ stays as it is, so the search goes on after a win and may still prove the shortest
    // number.
    last_.running = false;
    last_.playerMoves = moves;
    if (OnChange)
        OnChange();
}

void ShortestSearch::gameEnded()
{
    // After a win this returns early, which leaves the won game's search running.
    if (!last_.running)
        return;
    last_.running = false;
    // No notify is needed: a running search polls wanted_, and a waiting one has nothing to do at
    // 0.
    wanted_.store(0);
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
    // Returns at once if the table's thread was never started or has been joined already.
    if (tableThread_.joinable())
        tableThread_.join();
}

void ShortestSearch::searchLoop()
{
    platform::lowerThisThreadToIdle();
    int searched = 0;
    for (;;) {
        const int game = wanted_.load(std::memory_order_acquire);
        if (game < 0)
            return;
        // A game already searched isn't searched again. The wait compares the value itself, so a
        // change made just before it isn't missed.
        if (game == 0 || game == searched) {
            wanted_.wait(game);
            continue;
        }
        core::solver::Position start;
        for (int cell = 0; cell < core::solver::kCells; ++cell)
            start[cell] = start_[cell].load(std::memory_order_relaxed);
        // The fence keeps the cell reads before the second look at wanted_. If the number has
        // changed, the cells may mix two starts, so they are dropped and the loop begins again.
        std::atomic_thread_fence(std::memory_order_acquire);
        if (wanted_.load(std::memory_order_relaxed) != game)
            continue;
        searched = game;
        searching_ = game;
        search(game, start);
        searching_ = 0;
    }
}

std::shared_ptr<const PatternTable> ShortestSearch::bestTable(int* version)
{
    {
        // Version and table are read under one lock so that they belong together; otherwise a
        // table arriving in between would carry the wrong version and the search would not restart
        // for it.
        const std::lock_guard lock(tableMutex_);
        *version = tableVersion_.load();
        if (full_)
            return full_;
    }
    // Built at first need and outside the lock, so the table's thread can hand over the full one
    // meanwhile.
    if (!small_)
        small_ = tables_.small();
    return small_;
}

void ShortestSearch::search(int game, const core::solver::Position& start)
{
    // Processor time, not time on the clock: an idle-priority thread may wait long for its turn,
    // and that doesn't count. Taken once, so a restart with a better table gets no new allowance.
    const std::chrono::nanoseconds began = platform::thisThreadCpuTime();
    // The thread's clock is a system call: read at every 256th question only.
    unsigned asked = 0;
    bool spent = false;
    auto outOfTime = [&] {
        // Questions 0, 256, 512 and so on read the clock; once spent, the answer stays true.
        if (!spent && (asked++ & 255) == 0)
            spent = platform::thisThreadCpuTime() - began > tables_.cpuCap;
        return spent;
    };
    // Kept across restarts. If the first pass proved 44, the second says nothing while it climbs
    // through 30 and 42, and reports again at 46.
    int proven = 0;
    for (;;) {
        int version = 0;
        const std::shared_ptr<const PatternTable> table = bestTable(&version);
        // A better table coming in starts the search again with it; what was proven stays.
        const auto stop = [&] { return wanted_.load() != game || outOfTime() || tableVersion_.load() != version; };
        const auto progress = [&](const Bounds& bounds) {
            if (bounds.lower > proven) {
                proven = bounds.lower;
                report(game, Phase::Searching, {proven, bounds.upper});
            }
        };
        const core::solver::Result result = core::solver::solve(start, *table, stop, progress);
        proven = std::max(proven, result.bounds.lower);
        const Bounds bounds{proven, result.bounds.upper};
        // Asked first, so a proof completed just as the search was told to stop still counts.
        if (bounds.proven()) {
            report(game, Phase::Proven, bounds, result.clicks);
            return;
        }
        if (wanted_.load() != game) {
            report(game, Phase::Stopped, bounds, result.clicks);
            return;
        }
        // Only a newer table with time left leads to another pass; otherwise the search ends as
        // capped with what it has.
        if (tableVersion_.load() != version && !outOfTime())
            continue;
        report(game, Phase::Capped, bounds, result.clicks);
        return;
    }
}

void ShortestSearch::report(int game, Phase phase, Bounds bounds, std::vector<int> clicks)
{
    const std::lock_guard lock(reportMutex_);
    // A report of the same game keeps the solution an earlier one brought.
    if (clicks.empty() && report_.game == game)
        clicks = std::move(report_.clicks);
    // The slot holds only the newest report, and an unread one is replaced. The rising serial
    // tells the reader whether there is something new.
    report_ = Report{report_.serial + 1, game, phase, bounds, std::move(clicks)};
}

void ShortestSearch::lookForReport()
{
    Report found;
    {
        // The form's side never waits for the lock: if the search thread holds it, the next tick
        // tries again.
        const std::unique_lock lock(reportMutex_, std::try_to_lock);
        if (!lock.owns_lock() || report_.serial == reportTaken_)
            return;
        reportTaken_ = report_.serial;
        found = report_;
    }
    // Called after the lock is released, so OnChange doesn't hold up the search thread.
    take(found);
}

void ShortestSearch::take(const Report& found)
{
    // A late report on an earlier game is dropped.
    if (found.game != last_.game)
        return;
    Phase phase = found.phase;
    // A game ended unwon keeps its search's last word, as stopped.
    if (phase == Phase::Searching && last_.phase != Phase::Searching)
        phase = last_.phase;
    // The search's last word on this game: nothing more will come.
    if (found.phase != Phase::Searching)
        look_->stop();
    last_.phase = phase;
    // The lower bound never falls, and a report without an upper bound or clicks leaves the known
    // ones standing.
    last_.bounds.lower = std::max(last_.bounds.lower, found.bounds.lower);
    if (found.bounds.upper)
        last_.bounds.upper = found.bounds.upper;
    if (!found.clicks.empty())
        last_.clicks = found.clicks;
    if (OnChange)
        OnChange();
}

void ShortestSearch::ensureTable()
{
    // One attempt for the object's lifetime; if it brings no table, the search stays with the
    // small one.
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
            // A failed write costs only a rebuild in a later run; the table is still used in this
            // one.
            if (!platform::replaceFile(tables_.cacheFile,
                                       QByteArrayView(reinterpret_cast<const char*>(bytes.data()),
                                                      static_cast<qsizetype>(bytes.size())),
                                       &error))
                qWarning().noquote() << "The shortest moves' table is not kept:" << error;
        }
    }
    if (!table)
        return;
    const std::lock_guard lock(tableMutex_);
    // The table is in place before the version rises, so a search stopped by the new version finds
    // the full table when it asks again.
    full_ = std::move(table);
    ++tableVersion_;
}

} // namespace records
