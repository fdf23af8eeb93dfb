#include "engine/BackgroundPriority.h"

#if defined(__linux__)
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace engine {

namespace {
// The lowest normal priority: a small share, never none, so a frame that
// waits for the work is never starved by other programs.
constexpr int kBackgroundNice = 19;
}  // namespace

void MoveThisThreadToBackground() {
#if defined(__linux__)
    // On Linux a thread's nice value is its own: the rest of the process keeps its priority.
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), kBackgroundNice);
#endif
}

}  // namespace engine
