#pragma once
// The shortest solution of each game's start, searched beside the game: one thread at
// idle priority searches the start of the game now played, and stops the moment that
// game ends another way than by a win, or the program ends. Its heuristic comes from
// the pattern table, read from the cache folder, or built there on first use by one
// more idle thread, the small table serving meanwhile.
//
// The GUI thread never waits for those threads, which a busy machine may keep from the
// processor for a long while, in the midst of anything: it hands a start over through
// atomics, and takes what the search found by a timer that looks only when no one else
// holds it, never blocking on a lock or posting through Qt's event queue's lock from there.
#include "core/solver/Solver.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <array>
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <thread>
#include <vector>

namespace records {

// Where the search gets its pattern tables, and how long one search may take.
struct SolverTables {
    std::function<std::unique_ptr<core::solver::PatternTable>()> small;
    std::function<std::unique_ptr<core::solver::PatternTable>(const std::function<bool()>& stop)> full;
    std::function<std::vector<std::uint8_t>(const core::solver::PatternTable&)> serialize;
    std::function<std::unique_ptr<core::solver::PatternTable>(std::span<const std::uint8_t>)> deserialize;
    // The full table's file.
    QString cacheFile;
    // CPU time of one search, counted on its own thread, after which it gives bounds.
    std::chrono::nanoseconds cpuCap = std::chrono::seconds(60);

    // The core's tables, kept in $XDG_CACHE_HOME/vintrok/.
    static SolverTables standard();
    // What a search made from now on gets, tests: a table source that builds nothing
    // slow. Unset: standard().
    static std::optional<SolverTables>& forTests();
};

class ShortestSearch {
public:
    enum class Phase {
        None,      // no game started yet in this run
        Searching, // bounds.lower proven so far, the search goes on
        Proven,    // bounds.proven(), `clicks` the shortest solution
        Capped,    // its CPU time ran out: bounds, and `clicks` the shortest solution found if any
        Stopped,   // the game ended unwon before the search did: the same
    };
    // What is known of the last game's start, on the GUI thread.
    struct LastGame {
        int game = 0;
        core::solver::Position start{};
        Phase phase = Phase::None;
        core::solver::Bounds bounds;
        std::vector<int> clicks;
        bool running = false;          // the game is still being played
        std::optional<int> playerMoves; // set when the game was won
        // The upper bound shown: the search's, or the player's own count if smaller.
        std::optional<int> upper() const;
    };

    ShortestSearch();
    ~ShortestSearch();
    ShortestSearch(const ShortestSearch&) = delete;
    ShortestSearch& operator=(const ShortestSearch&) = delete;

    // A game starts from `start`: the search of any earlier start stops, this one's begins.
    void gameStarted(const core::solver::Position& start);
    // The game was won in `moves` moves: the search goes on.
    void gameWon(int moves);
    // The game ended unwon: its search stops at once.
    void gameEnded();

    const LastGame& last() const { return last_; }
    // Called on the GUI thread whenever last() changed.
    std::function<void()> OnChange;

    // Tests: the game whose start the search thread works on now, 0 when it waits;
    // whether the full table is in use.
    int gameBeingSearched() const { return searching_.load(); }
    bool fullTableReady() const;
    // Waits for the table thread to have done its work (tests).
    void waitForTable();

private:
    // What the search thread last found, for the GUI thread to take.
    struct Report {
        int serial = 0;
        int game = 0;
        Phase phase = Phase::None;
        core::solver::Bounds bounds;
        std::vector<int> clicks;
    };

    void searchLoop();
    void search(int game, const core::solver::Position& start);
    void ensureTable();
    void tableWork(std::stop_token stop);
    std::shared_ptr<const core::solver::PatternTable> bestTable(int* version);
    // Search thread: leaves an update of game `game` for the GUI thread.
    void report(int game, Phase phase, core::solver::Bounds bounds, std::vector<int> clicks = {});
    // GUI thread: takes the latest report when no one holds it.
    void lookForReport();
    void take(const Report& found);

    SolverTables tables_;
    LastGame last_;
    int gamesStarted_ = 0;
    int reportTaken_ = 0;
    // Lives on the GUI thread and holds the timer that looks for reports.
    std::unique_ptr<QObject> receiver_;
    QTimer* look_ = nullptr;

    // The game whose search may go on (0: none, -1: the program ends); any other search
    // stops. It is also what the search thread sleeps on. Its start is in `start_`,
    // written while `wanted_` is 0, so a reader that sees the same game before and after
    // reading it has read that game's start whole.
    std::atomic<int> wanted_{0};
    std::array<std::atomic<std::uint8_t>, core::solver::kCells> start_{};
    std::atomic<int> searching_{0};

    std::mutex reportMutex_;
    Report report_;

    // Between the table thread and the search thread alone.
    std::mutex tableMutex_;
    std::shared_ptr<const core::solver::PatternTable> small_;
    std::shared_ptr<const core::solver::PatternTable> full_;
    std::atomic<int> tableVersion_{0};
    bool tableStarted_ = false;
    std::jthread searchThread_;
    std::jthread tableThread_;
};

} // namespace records
