#pragma once

#include <SDL2/SDL_mixer.h>

namespace engine {

// SDL2_mixer's functions, from the library loaded when the audio device
// opens rather than linked. Linked, the mixer and the sixteen decoder and
// synthesizer libraries it needs load before the program starts, run their
// initialisers, and every library loaded after them (the GL driver at the
// window's creation) resolves its symbols past them: start-up time spent on
// the main thread before a window shows. Loaded on the audio device's opening
// thread, that work happens beside the first frames.
struct SdlMixer {
    // Loads the library and finds every function; false (and nothing usable)
    // when either fails, with the reason in SDL_GetError.
    bool Load();

    decltype(&Mix_OpenAudio) OpenAudio = nullptr;
    decltype(&Mix_QuerySpec) QuerySpec = nullptr;
    decltype(&Mix_CloseAudio) CloseAudio = nullptr;
    decltype(&Mix_AllocateChannels) AllocateChannels = nullptr;
    decltype(&Mix_QuickLoad_RAW) QuickLoad_RAW = nullptr;
    decltype(&Mix_FreeChunk) FreeChunk = nullptr;
    decltype(&Mix_PlayChannelTimed) PlayChannelTimed = nullptr;
    decltype(&Mix_Playing) Playing = nullptr;
    decltype(&Mix_Volume) Volume = nullptr;
    decltype(&Mix_HaltChannel) HaltChannel = nullptr;
    decltype(&Mix_Pause) Pause = nullptr;
    decltype(&Mix_Resume) Resume = nullptr;
    decltype(&Mix_LoadMUS) LoadMUS = nullptr;
    decltype(&Mix_FreeMusic) FreeMusic = nullptr;
    decltype(&Mix_PlayMusic) PlayMusic = nullptr;
    decltype(&Mix_PlayingMusic) PlayingMusic = nullptr;
    decltype(&Mix_VolumeMusic) VolumeMusic = nullptr;
    decltype(&Mix_HaltMusic) HaltMusic = nullptr;
    decltype(&Mix_PauseMusic) PauseMusic = nullptr;
    decltype(&Mix_ResumeMusic) ResumeMusic = nullptr;
};

}  // namespace engine
