#pragma once
// The class layouts of the game's two tables.
#include "core/solver/ClassTable.h"

namespace core::solver {

ClassLayout smallLayout();
ClassLayout fullLayout();

} // namespace core::solver
