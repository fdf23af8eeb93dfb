#pragma once

#include <functional>
#include <thread>
#include <vector>

#if defined(__linux__)
#include <sched.h>
#endif

namespace testing_support {

// The cores this process may run on now (Linux), in order.
inline std::vector<int> AllowedCores() {
    std::vector<int> cores;
#if defined(__linux__)
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (sched_getaffinity(0, sizeof(allowed), &allowed) == 0) {
        for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
            if (CPU_ISSET(cpu, &allowed)) {
                cores.push_back(cpu);
            }
        }
    }
#endif
    return cores;
}

// Runs `body` on a new thread allowed only the first `count` allowed cores,
// as `taskset` would leave them; the test's own thread keeps its cores.
// False when the system cannot pin a thread.
inline bool RunPinned(size_t count, const std::function<void()>& body) {
#if defined(__linux__)
    const std::vector<int> cores = AllowedCores();
    if (cores.size() < count) {
        return false;
    }
    bool pinned = false;
    std::thread pinnedThread([&] {
        cpu_set_t only;
        CPU_ZERO(&only);
        for (size_t i = 0; i < count; ++i) {
            CPU_SET(cores[i], &only);
        }
        pinned = sched_setaffinity(0, sizeof(only), &only) == 0;
        if (pinned) {
            body();
        }
    });
    pinnedThread.join();
    return pinned;
#else
    (void)count;
    (void)body;
    return false;
#endif
}

}  // namespace testing_support
