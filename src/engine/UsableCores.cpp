/*
 * Counts the cores in the Linux affinity mask, else takes the hardware count, which may be 0 when
 * unknown, hence the floor of 1.
 */
#include "engine/UsableCores.h"

#include <algorithm>
#include <thread>

#if defined(__linux__)
#include <sched.h>
#endif

namespace engine {

size_t UsableCores() {
#if defined(__linux__)
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (sched_getaffinity(0, sizeof(allowed), &allowed) == 0) {
        return std::max(CPU_COUNT(&allowed), 1);
    }
#endif
    return std::max(std::thread::hardware_concurrency(), 1u);
}

}  // namespace engine
