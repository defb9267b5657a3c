#pragma once
// Work a thread of ours does beside the game: at the lowest priority the system has, so
// the game's own threads always go first, and measured in the CPU time it takes.
#include <chrono>

namespace platform {

// Puts the calling thread at idle priority (SCHED_IDLE; where that is refused, the
// lowest nice value): it runs only on a core nothing else wants. Its reads and writes
// wait for the disk to be idle as well.
void lowerThisThreadToIdle();

// The CPU time the calling thread has used so far.
std::chrono::nanoseconds thisThreadCpuTime();

} // namespace platform
