#pragma once

#include <cstddef>

namespace engine {

// How many cores this process may run on: the affinity mask where the system
// has one (a container's cpuset or `taskset` leave fewer than the machine
// has), else what the standard library reports; at least 1. Every pool of
// helper threads sizes itself by it.
size_t UsableCores();

}  // namespace engine
