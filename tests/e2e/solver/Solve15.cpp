// Finds clicks that solve a fifteen-puzzle board, for the end-to-end test that wins a
// real game. Reads the sixteen cells in reading order (0 for the empty cell) and prints
// the cells to click (1..16, reading order), one a line; a click on a cell in the empty
// cell's row or column slides every tile between them, so a straight run of moves is
// one click. Weighted A* on the Manhattan distance: short solutions, found at once.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <queue>
#include <unordered_map>
#include <vector>

namespace {

using State = std::uint64_t; // cell c holds its tile in bits 4c..4c+3

int at(State s, int cell) { return static_cast<int>((s >> (4 * cell)) & 0xF); }

State with(State s, int cell, int tile)
{
    return (s & ~(State{0xF} << (4 * cell))) | (State(tile) << (4 * cell));
}

int distance(State s)
{
    int d = 0;
    for (int cell = 0; cell < 16; ++cell)
        if (const int t = at(s, cell))
            d += std::abs(cell / 4 - (t - 1) / 4) + std::abs(cell % 4 - (t - 1) % 4);
    return d;
}

int blankOf(State s)
{
    for (int cell = 0; cell < 16; ++cell)
        if (at(s, cell) == 0)
            return cell;
    return -1;
}

bool solvable(const int cells[16])
{
    int inversions = 0;
    for (int i = 0; i < 16; ++i)
        for (int j = i + 1; j < 16; ++j)
            if (cells[i] && cells[j] && cells[i] > cells[j])
                ++inversions;
    int blankRowFromBottom = 0;
    for (int i = 0; i < 16; ++i)
        if (cells[i] == 0)
            blankRowFromBottom = 4 - i / 4;
    return (inversions + blankRowFromBottom) % 2 == 1;
}

// The empty cell's path from `start` to the solved board, or empty when the search gave up.
std::vector<int> search(State start, State goal, int weight, std::size_t limit)
{
    struct Node {
        int f, g;
        State s;
        bool operator<(const Node& o) const { return f > o.f || (f == o.f && g < o.g); }
    };
    std::unordered_map<State, State> parent; // state -> the state it was reached from
    std::unordered_map<State, int> best;
    std::priority_queue<Node> open;
    open.push({weight * distance(start), 0, start});
    parent[start] = start;
    best[start] = 0;
    static const int steps[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    while (!open.empty() && parent.size() < limit) {
        const Node n = open.top();
        open.pop();
        if (n.g != best[n.s])
            continue;
        if (n.s == goal) {
            std::vector<int> path;
            for (State s = goal; s != start; s = parent[s])
                path.push_back(blankOf(s));
            return {path.rbegin(), path.rend()};
        }
        const int blank = blankOf(n.s);
        for (const auto& step : steps) {
            const int row = blank / 4 + step[0], col = blank % 4 + step[1];
            if (row < 0 || row > 3 || col < 0 || col > 3)
                continue;
            const int cell = row * 4 + col;
            const State next = with(with(n.s, blank, at(n.s, cell)), cell, 0);
            const auto known = best.find(next);
            if (known != best.end() && known->second <= n.g + 1)
                continue;
            best[next] = n.g + 1;
            parent[next] = n.s;
            open.push({n.g + 1 + weight * distance(next), n.g + 1, next});
        }
    }
    return {};
}

} // namespace

int main()
{
    int cells[16];
    State start = 0, goal = 0;
    for (int i = 0; i < 16; ++i) {
        if (std::scanf("%d", &cells[i]) != 1 || cells[i] < 0 || cells[i] > 15) {
            std::fprintf(stderr, "expected sixteen numbers 0..15\n");
            return 2;
        }
        start = with(start, i, cells[i]);
        goal = with(goal, i, i < 15 ? i + 1 : 0);
    }
    if (!solvable(cells)) {
        std::fprintf(stderr, "this board cannot be solved\n");
        return 1;
    }
    std::vector<int> path;
    for (int weight : {2, 3, 5, 8}) {
        path = search(start, goal, weight, 3000000);
        if (!path.empty() || start == goal)
            break;
    }
    if (path.empty() && start != goal) {
        std::fprintf(stderr, "no solution found\n");
        return 1;
    }
    // Straight runs of the empty cell become one click on the run's far end.
    int previous = blankOf(start);
    int direction = 0;
    std::vector<int> clicks;
    for (int cell : path) {
        const int d = cell - previous;
        if (d == direction && !clicks.empty())
            clicks.back() = cell;
        else
            clicks.push_back(cell);
        direction = d;
        previous = cell;
    }
    for (int cell : clicks)
        std::printf("%d\n", cell + 1);
    return 0;
}
