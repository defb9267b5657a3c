#pragma once
// The shortest solution of each game's start, searched beside the game: one thread at
// idle priority searches the start of the game now played, and stops the moment that
// game ends another way than by a win, or the program ends. Its heuristic comes from
// the pattern table, read from the cache folder, or built there on first use by one
// more idle thread, the small table serving meanwhile.
#include "core/solver/Solver.h"

#include <QObject>
#include <QString>

#include <atomic>
#include <chrono>
#include <condition_variable>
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
        Capped,    // its CPU time ran out: bounds alone
        Stopped,   // the game ended unwon before the search did: bounds alone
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
    struct Job {
        int game = 0;
        core::solver::Position start{};
    };

    void searchLoop();
    void search(const Job& job);
    void ensureTable();
    void tableWork(std::stop_token stop);
    std::shared_ptr<const core::solver::PatternTable> bestTable(int* version);
    // Hands an update of game `game` to the GUI thread.
    void post(int game, Phase phase, core::solver::Bounds bounds, std::vector<int> clicks = {});
    void take(int game, Phase phase, core::solver::Bounds bounds, std::vector<int> clicks);

    SolverTables tables_;
    LastGame last_;
    int gamesStarted_ = 0;
    // Lives on the GUI thread; updates posted to it are dropped once it is gone.
    std::unique_ptr<QObject> receiver_;

    std::mutex mutex_;
    std::condition_variable wake_;
    std::optional<Job> job_;
    bool quit_ = false;
    // The game whose search may go on; any other search stops.
    std::atomic<int> wanted_{0};
    std::atomic<int> searching_{0};
    std::shared_ptr<const core::solver::PatternTable> small_;
    std::shared_ptr<const core::solver::PatternTable> full_;
    std::atomic<int> tableVersion_{0};
    bool tableStarted_ = false;
    std::jthread searchThread_;
    std::jthread tableThread_;
};

} // namespace records
