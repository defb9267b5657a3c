// The shortest-solution search measured: the full table's build (time and peak memory),
// then starts shuffled as the game shuffles them, each solved on one core under a cap.
//   solver_bench [--starts N] [--threads N] [--cap SECONDS] [--seed N] [--uniform]
//                [--baseline N] [--small] [--table FILE]
//   (--baseline N: the first N starts solved again with the small table, 40 by default)
//   solver_bench --stdin [--cap SECONDS] [--small] [--table FILE]
//   (16 numbers a line, 0 for the empty cell; prints the cells clicked, 0..15 in reading order)
#include "core/Game.h"
#include "core/solver/Solver.h"

#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <thread>

namespace {

using namespace core::solver;
using Clock = std::chrono::steady_clock;

struct Options {
    int starts = 1000;
    int threads = 1;
    double cap = 60;
    unsigned seed = 1;
    bool small = false;
    bool fromStdin = false;
    bool uniform = false; // starts drawn uniformly from all solvable positions instead
    std::string tableFile;
    int baseline = 40; // starts solved again with the small table, to compare against
};

// Reads the steady clock, so a change of the system time during a solve cannot bend the result.
double seconds(Clock::time_point since)
{
    return std::chrono::duration<double>(Clock::now() - since).count();
}

// Linux gives ru_maxrss in KiB. It is the highest resident size of the whole process so far and
// never falls, not even after resetPeak lowers the kernel's other mark, VmHWM.
long peakKilobytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// The resident size now and its high-water mark since the last reset, from the kernel.
long statusKilobytes(const char* field)
{
    std::ifstream status("/proc/self/status");
    // The field name must stand at the start of the line and carry its colon. atol then skips the
    // blanks and stops at the unit: "VmRSS:   2048 kB" gives 2048.
    for (std::string line; std::getline(status, line);)
        if (line.rfind(field, 0) == 0)
            return std::atol(line.c_str() + std::strlen(field));
    // Reached when the file cannot be opened or has no such field, so 0 means unknown here.
    return 0;
}

// Starts the high-water mark again from the present size (Linux's clear_refs, value 5),
// so that the searches' peak is not hidden by the table's build or its writing.
bool resetPeak()
{
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
    // The stream buffers the digit; only the flush hands it to the kernel, so without it good()
    // would report success before a refusal could show.
    clear.flush();
    return clear.good();
}

// A start as the game makes one: 100 clicks alternating the axes from the solved board.
Position shuffled(std::mt19937_64& engine)
{
    std::uniform_real_distribution<double> uniform(0.0, 1.0);
    // Every random choice comes from the caller's engine, which carries on from start to start;
    // one seed therefore gives one fixed sequence of starts.
    const core::RandomSource random = [&] { return uniform(engine); };
    Position p = solvedPosition();
    core::Cell empty{4, 4};
    const int parity = core::shuffleParity(random);
    for (int pass = 1; pass <= 100; ++pass) {
        const core::Cell target = core::shuffleTarget(pass, parity, empty, random);
        // Game cells count from 1 and solver cells from 0, in reading order: row 2, column 3
        // becomes 1 * 4 + 2 = 6, and the empty corner at 4, 4 is 15.
        p = click(p, (target.row - 1) * 4 + (target.col - 1));
        // The clicked cell becomes the empty one, and the next target is chosen from it; left
        // stale, the game's view and the position would drift apart.
        empty = target;
    }
    return p;
}

// A start drawn uniformly from the solvable positions, to hold the lengths to the
// known distribution of the whole puzzle.
Position uniformStart(std::mt19937_64& engine)
{
    // Draws whole permutations and throws away the unsolvable ones, which keeps the rest equally
    // likely. Half of all arrangements can be solved, so two draws are needed on average.
    for (;;) {
        Position p = solvedPosition();
        std::shuffle(p.begin(), p.end(), engine);
        if (solvable(p))
            return p;
    }
}

std::unique_ptr<PatternTable> loadOrBuild(const Options& o)
{
    const auto smallStart = Clock::now();
    auto small = buildSmallTable();
    std::printf("small table built in %.3f s\n", seconds(smallStart));
    if (o.small)
        return small;
    // Frees the small table before the full one is read or built, so that the two are not held
    // together.
    small.reset();
    if (!o.tableFile.empty()) {
        std::ifstream in(o.tableFile, std::ios::binary);
        const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
        // A null result, as opposed to a table, falls through to the build below, which then
        // writes the file anew.
        if (auto table = deserialize(bytes)) {
            std::printf("table read from %s\n", o.tableFile.c_str());
            return table;
        }
    }
    // Taken before the build because the peak only rises: if the build stays under an earlier
    // peak, both printed figures are the same.
    const long before = peakKilobytes();
    const auto start = Clock::now();
    auto table = buildFullTable({});
    std::printf("full table built in %.1f s, peak memory %.1f MB (%.1f MB before)\n", seconds(start),
                peakKilobytes() / 1024.0, before / 1024.0);
    if (!o.tableFile.empty()) {
        // The serialized copy is made after the peak has been printed, so its memory is not
        // counted as the build's.
        const std::vector<std::uint8_t> bytes = serialize(*table);
        std::ofstream(o.tableFile, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                           static_cast<std::streamsize>(bytes.size()));
    }
    return table;
}

struct Solved {
    Result result;
    double time = 0;
    bool replayed = false;
};

Solved timedSolve(const Position& p, const PatternTable& table, double cap)
{
    const auto start = Clock::now();
    Solved s;
    // The callback turns true once the cap has passed. The search notices only when it calls it,
    // so a capped time can end somewhat above the cap.
    s.result = solve(p, table, [&] { return seconds(start) > cap; });
    // The clock is read before the replay, which is a check and not part of the solve.
    s.time = seconds(start);
    Position q = p;
    for (const int cell : s.result.clicks)
        q = click(q, cell);
    // True only if an upper bound exists, the clicks lead to the solved board and their number
    // equals that bound. An already solved start passes with no clicks and a bound of 0.
    s.replayed = s.result.bounds.upper && q == solvedPosition() &&
                 static_cast<int>(s.result.clicks.size()) == *s.result.bounds.upper;
    return s;
}

int readStdin(const Options& o, const PatternTable& table)
{
    std::string line;
    while (std::getline(std::cin, line)) {
        std::istringstream in(line);
        Position p{};
        int n = 0, value = 0;
        // The count is tested before the read, so a seventeenth number is neither read nor stored;
        // reading also ends at the first thing that is not a number.
        while (n < kCells && in >> value)
            p[n++] = static_cast<std::uint8_t>(value);
        if (n == 0)
            continue;
        // The count comes first, so a partly filled position never reaches solvable().
        if (n < kCells || !solvable(p)) {
            std::printf("not a solvable position: %s\n", line.c_str());
            continue;
        }
        const Solved s = timedSolve(p, table, o.cap);
        const Bounds& b = s.result.bounds;
        if (b.proven())
            std::printf("%d moves:", b.lower);
        else
            std::printf("between %d and %s moves:", b.lower, b.upper ? std::to_string(*b.upper).c_str() : "?");
        for (const int cell : s.result.clicks)
            std::printf(" %d", cell);
        std::printf("  (%.2f s)\n", s.time);
        // Each answer leaves at once, even into a pipe where output is otherwise held back, so a
        // program can send one line and wait for its reply.
        std::fflush(stdout);
    }
    return 0;
}

// Each start on a core of its own, `threads` at a time.
std::vector<Solved> solveAll(const std::vector<Position>& starts, const PatternTable& table, const Options& o)
{
    // Sized in full before the threads begin: each worker writes only to the slots it has claimed,
    // so the vector needs no lock and must not grow meanwhile.
    std::vector<Solved> solved(starts.size());
    std::atomic<std::size_t> next{0};
    std::atomic<std::size_t> done{0};
    auto worker = [&] {
        // The atomic increment gives every index to one worker, and a worker takes another as soon
        // as it is free, so one long solve does not hold up the rest. With 3 starts and 2 threads
        // the counter ends at 5, as each worker also draws one index past the end.
        for (std::size_t i; (i = next++) < starts.size();) {
            solved[i] = timedSolve(starts[i], table, o.cap);
            std::fprintf(stderr, "\r%zu/%zu", ++done, starts.size());
        }
    };
    std::vector<std::thread> pool;
    for (int t = 0; t < o.threads; ++t)
        pool.emplace_back(worker);
    // The workers hold references to this function's locals, so all must have ended before it
    // returns.
    for (std::thread& t : pool)
        t.join();
    std::fprintf(stderr, "\n");
    return solved;
}

// The same starts with the small table: what the full table buys, as a ratio.
void compareWithSmall(const std::vector<Position>& starts, const std::vector<Solved>& full, const Options& o)
{
    const std::size_t n = std::min(starts.size(), static_cast<std::size_t>(o.baseline));
    if (n == 0 || o.small)
        return;
    const auto small = buildSmallTable();
    Options capped10 = o;
    capped10.cap = std::min(o.cap, 10.0); // the small table can take minutes: a lower bound of the ratio
    // The first n starts keep their order, so baseline[i] and full[i] belong to the same start.
    const std::vector<Solved> baseline =
        solveAll({starts.begin(), starts.begin() + static_cast<long>(n)}, *small, capped10);
    double fullTime = 0, smallTime = 0;
    int differ = 0, capped = 0;
    for (std::size_t i = 0; i < n; ++i) {
        fullTime += full[i].time;
        smallTime += baseline[i].time;
        capped += !baseline[i].result.bounds.proven();
        // Only proven lengths are compared; a capped search may stop with wider bounds without
        // contradicting the other table.
        if (baseline[i].result.bounds.proven() && full[i].result.bounds.proven() &&
            baseline[i].result.bounds != full[i].result.bounds)
            ++differ;
    }
    // A capped search was cut short, so the small table's total is then too low and the ratio is
    // given as "at least".
    std::printf("baseline, the small table on the first %zu starts (%.0f s cap): %.1f s in all against %.2f s, "
                "the full table %s%.0f times faster (%d capped)%s\n",
                n, capped10.cap, smallTime, fullTime, capped ? "at least " : "", smallTime / std::max(fullTime, 1e-9),
                capped, differ ? "; LENGTHS DIFFER" : "; the same lengths");
}

int runStarts(const Options& o, const PatternTable& table)
{
    // All starts are made here, on one thread and before the clock runs, so the set depends on the
    // seed and not on the number of threads.
    std::mt19937_64 engine(o.seed);
    std::vector<Position> starts(o.starts);
    for (Position& p : starts)
        p = o.uniform ? uniformStart(engine) : shuffled(engine);
    // The order matters: present size, reset, searches, then the new peak. Their difference is
    // what the searches added on top of the table and the starts.
    const long before = statusKilobytes("VmRSS:");
    const bool reset = resetPeak();
    const auto wall = Clock::now();
    const std::vector<Solved> solved = solveAll(starts, table, o);
    const double wallTime = seconds(wall);
    const long searchPeak = statusKilobytes("VmHWM:");

    std::vector<double> times;
    std::map<int, int> lengths;
    int within10 = 0, wrong = 0;
    double sum = 0;
    int proven = 0;
    for (std::size_t i = 0; i < solved.size(); ++i) {
        const Solved& s = solved[i];
        // Capped starts are included with the time they used, so they push up the percentiles
        // instead of vanishing from them.
        times.push_back(s.time);
        if (s.result.bounds.proven()) {
            ++proven;
            sum += s.result.bounds.lower;
            ++lengths[s.result.bounds.lower];
            if (s.time <= 10)
                ++within10;
            if (!s.replayed)
                ++wrong;
        } else {
            std::printf("start %zu hit the cap: between %d and %s moves\n", i, s.result.bounds.lower,
                        s.result.bounds.upper ? std::to_string(*s.result.bounds.upper).c_str() : "?");
        }
    }
    std::sort(times.begin(), times.end());
    const std::size_t n = starts.size();
    std::printf("%zu %s starts, %d thread(s), %.0f s cap: wall time %.1f s\n", n, o.uniform ? "uniform" : "shuffled",
                o.threads, o.cap, wallTime);
    std::printf("proven within 10 s: %.1f %% (%d); hit the cap: %zu\n", 100.0 * within10 / n, within10,
                n - static_cast<std::size_t>(proven));
    // Percentiles are picked by index from the sorted times: for 1000 starts they are the elements
    // 500, 900 and 990. At least one start is needed, which main ensures.
    std::printf("time per start: median %.2f s, 90 %% %.2f s, 99 %% %.2f s, max %.2f s\n", times[n / 2],
                times[n * 9 / 10], times[std::min(n - 1, n * 99 / 100)], times.back());
    int upTo35 = 0, from38 = 0, medianLength = 0, counted = 0;
    for (const auto& [length, count] : lengths) {
        if (length <= 35)
            upTo35 += count;
        if (length >= 38)
            from38 += count;
        // The map runs from short to long and counted holds the starts already passed, so the last
        // length to satisfy this contains element proven / 2. With two of 30 moves and three of
        // 31, the limit is 2: 30 passes at 0, 31 passes at 2, and the median is 31.
        if (counted <= proven / 2)
            medianLength = length;
        counted += count;
    }
    std::printf("optimal length: mean %.2f over %d proven, median %d; 35 or fewer %.1f %%, 38 or more %.2f %%\n",
                proven ? sum / proven : 0.0, proven, medianLength, 100.0 * upTo35 / std::max(proven, 1),
                100.0 * from38 / std::max(proven, 1));
    // With nothing proven the map is empty, so the division by proven is never reached.
    for (const auto& [length, count] : lengths)
        std::printf("  %2d moves: %4d (%.1f %%)\n", length, count, 100.0 * count / proven);
    if (reset)
        std::printf("memory: %.1f MB before the searches, their peak %.1f MB more\n", before / 1024.0,
                    (searchPeak - before) / 1024.0);
    else
        std::printf("memory: peak %.1f MB (the kernel's peak could not be reset)\n", peakKilobytes() / 1024.0);
    if (wrong)
        std::printf("%d solutions did not replay to the solved board\n", wrong);
    // Comes last, so that the second table and its searches touch none of the figures above.
    compareWithSmall(starts, solved, o);
    return wrong ? 1 : 0;
}

} // namespace

int main(int argc, char** argv)
{
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // Moves i past the value it returns, so the loop does not take that value for an option.
        auto value = [&] { return i + 1 < argc ? argv[++i] : ""; };
        if (a == "--starts")
            o.starts = std::max(1, std::atoi(value()));
        else if (a == "--threads")
            o.threads = std::max(1, std::atoi(value()));
        else if (a == "--cap")
            o.cap = std::atof(value());
        else if (a == "--seed")
            o.seed = static_cast<unsigned>(std::atoll(value()));
        else if (a == "--small")
            o.small = true;
        else if (a == "--baseline")
            o.baseline = std::max(0, std::atoi(value()));
        else if (a == "--uniform")
            o.uniform = true;
        else if (a == "--stdin")
            o.fromStdin = true;
        else if (a == "--table")
            o.tableFile = value();
        else {
            std::printf("usage: %s [--starts N] [--threads N] [--cap SECONDS] [--seed N] [--uniform] "
                        "[--baseline N] [--small] [--table FILE] [--stdin]\n",
                        argv[0]);
            // --help has no branch of its own: it prints the usage like an unknown option but
            // exits with 0 instead of 2.
            return a == "--help" ? 0 : 2;
        }
    }
    const auto table = loadOrBuild(o);
    return o.fromStdin ? readStdin(o, *table) : runStarts(o, *table);
}
