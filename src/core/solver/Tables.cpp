// The two tables the game uses: a small one built at once, and the full one.
#include "core/solver/ClassTable.h"
#include "core/solver/Layouts.h"

namespace core::solver {

namespace {

ClassLayout layoutOf(std::initializer_list<std::initializer_list<int>> classes)
{
    ClassLayout layout;
    std::uint8_t c = 0;
    for (const auto& tiles : classes) {
        for (const int t : tiles)
            layout.classOf[t] = c;
        ++c;
    }
    return layout;
}

} // namespace

ClassLayout smallLayout()
{
    // The top row and the left column's rest told apart from the other eight tiles:
    // 16 · C(15,4) · C(11,3) = 3,603,600 pictures.
    return layoutOf({{1, 2, 3, 4}, {5, 9, 13}, {6, 7, 8, 10, 11, 12, 14, 15}});
}

ClassLayout fullLayout()
{
    // Four blocks of home cells: 16! / (2! 4! 5! 4!) = 151,351,200 pictures, 38 MB.
    return layoutOf({{1, 2}, {3, 4, 7, 8}, {5, 6, 9, 10, 13}, {11, 12, 14, 15}});
}

std::unique_ptr<PatternTable> buildSmallTable()
{
    auto table = std::make_unique<ClassTable>(smallLayout());
    table->build({});
    return table;
}

std::unique_ptr<PatternTable> buildFullTable(const std::function<bool()>& stop)
{
    auto table = std::make_unique<ClassTable>(fullLayout());
    if (!table->build(stop))
        return nullptr;
    return table;
}

} // namespace core::solver
