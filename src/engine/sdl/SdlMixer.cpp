/*
 * Opens the mixer library at run time and fills the struct's function pointers by name. Load has
 * to succeed before any pointer is called; it leaves either the full set or none.
 */
#include "engine/sdl/SdlMixer.h"

#include <SDL2/SDL.h>
#include <dlfcn.h>

namespace engine {

namespace {

constexpr const char* kLibrary = "libSDL2_mixer-2.0.so.0";

// The cast takes its type from the member passed in, declared from the mixer's header; dlsym
// itself checks only the name.
template <typename Function>
bool Find(void* library, const char* name, Function& function) {
    function = reinterpret_cast<Function>(dlsym(library, name));
    if (function == nullptr) {
        SDL_SetError("%s not in %s", name, kLibrary);
    }
    return function != nullptr;
}

}  // namespace

bool SdlMixer::Load() {
    // Never unloaded: the process ends without taking the audio apart.
    // Bound lazily, as a linked library is: binding the mixer's and its
    // libraries' every function at once takes longer than the loading.
    void* library = dlopen(kLibrary, RTLD_LAZY | RTLD_LOCAL);
    if (library == nullptr) {
        // SDL keeps its error text per thread, so the reason has to be read on the thread that
        // called Load.
        SDL_SetError("%s", dlerror());
        return false;
    }
    // The chain stops at the first missing name, so the error names that one.
    const bool found =
        Find(library, "Mix_OpenAudio", OpenAudio) && Find(library, "Mix_QuerySpec", QuerySpec) &&
        Find(library, "Mix_CloseAudio", CloseAudio) &&
        Find(library, "Mix_AllocateChannels", AllocateChannels) &&
        Find(library, "Mix_QuickLoad_RAW", QuickLoad_RAW) &&
        Find(library, "Mix_FreeChunk", FreeChunk) &&
        Find(library, "Mix_PlayChannelTimed", PlayChannelTimed) &&
        Find(library, "Mix_Playing", Playing) && Find(library, "Mix_Volume", Volume) &&
        Find(library, "Mix_HaltChannel", HaltChannel) && Find(library, "Mix_Pause", Pause) &&
        Find(library, "Mix_Resume", Resume) && Find(library, "Mix_LoadMUS", LoadMUS) &&
        Find(library, "Mix_FreeMusic", FreeMusic) && Find(library, "Mix_PlayMusic", PlayMusic) &&
        Find(library, "Mix_PlayingMusic", PlayingMusic) &&
        Find(library, "Mix_VolumeMusic", VolumeMusic) &&
        Find(library, "Mix_HaltMusic", HaltMusic) && Find(library, "Mix_PauseMusic", PauseMusic) &&
        Find(library, "Mix_ResumeMusic", ResumeMusic);
    // Clears the pointers found before the miss, so none is left looking usable.
    if (!found) {
        *this = SdlMixer{};
    }
    return found;
}

}  // namespace engine
