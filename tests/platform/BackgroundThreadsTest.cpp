// A background thread of ours: at idle priority for the processor and the disk, and its
// own CPU clock, which counts its work and not the time it waits.
#include "platform/BackgroundThreads.h"

#include <gtest/gtest.h>

#include <sched.h>
#include <sys/syscall.h>
#include <thread>
#include <unistd.h>

namespace {

constexpr int kIoprioWhoProcess = 1;
constexpr int kIoprioClassIdle = 3;

} // namespace

TEST(BackgroundThreads, AThreadLoweredRunsAtIdlePriorityAndTheOthersKeepTheirs)
{
    int policy = -1;
    long ioClass = -1;
    std::thread worker([&] {
        platform::lowerThisThreadToIdle();
        policy = ::sched_getscheduler(0);
        ioClass = ::syscall(SYS_ioprio_get, kIoprioWhoProcess, 0) >> 13;
    });
    worker.join();
    EXPECT_EQ(policy, SCHED_IDLE);
    EXPECT_EQ(ioClass, kIoprioClassIdle);
    // The calling thread is not lowered with it.
    EXPECT_EQ(::sched_getscheduler(0), SCHED_OTHER);
}

TEST(BackgroundThreads, TheThreadsClockCountsItsWorkAndNotItsSleep)
{
    std::chrono::nanoseconds slept{}, worked{};
    std::thread worker([&] {
        const auto start = platform::thisThreadCpuTime();
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        slept = platform::thisThreadCpuTime() - start;
        volatile unsigned sum = 0;
        const auto busy = platform::thisThreadCpuTime();
        while (platform::thisThreadCpuTime() - busy < std::chrono::milliseconds(20))
            for (unsigned i = 0; i < 10000; ++i)
                sum = sum + i;
        worked = platform::thisThreadCpuTime() - busy;
    });
    worker.join();
    EXPECT_LT(slept, std::chrono::milliseconds(50));
    EXPECT_GE(worked, std::chrono::milliseconds(20));
}
