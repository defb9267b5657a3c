#include "core/Board.h"
