/*
 * The default main loop: blocks in Engine::Run and drops its frame count.
 */
#include "engine/Platform.h"

#include "engine/Engine.h"

namespace engine {

void Platform::RunMainLoop(Engine& engine, int64_t maxFrames) {
    engine.Run(maxFrames);
}

}  // namespace engine
