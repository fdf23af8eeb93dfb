#pragma once

namespace engine {

// Puts the calling thread behind every other thread of normal priority, so
// work no frame waits for yet (meshing ahead) takes only the time the frames
// and the rest of the machine leave; it still runs when a core is free or
// a frame waits for it. No effect where the system has no such priority.
void MoveThisThreadToBackground();

}  // namespace engine
