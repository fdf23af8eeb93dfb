#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/AudioClip.h"
#include "engine/Sprite.h"
#include "engine/VoxModel.h"

namespace engine {

class FileSystem;
class Device;

// Models ("Voxels/..." + .vox), sprites (+ .png) and sounds (+ .wav) by
// resource path. Folders are searched in order, so an override folder put
// first replaces generated assets file by file. Loaded once and shared; a
// missing or broken resource is an empty one and a log line. A nine-slice
// sprite's border comes from "<path>.border": "left bottom right top" pixels.
class Resources {
public:
    Resources(FileSystem& files, Device& device);

    void SetSearchFolders(std::vector<std::string> folders) { mFolders = std::move(folders); }
    const std::vector<std::string>& GetSearchFolders() const { return mFolders; }
    // Long sounds (music) then stay in their files, for an audio device that streams them.
    void SetStreamLongSounds(bool stream) { mStreamLongSounds = stream; }

    std::shared_ptr<const VoxModel> LoadModel(const std::string& path);
    std::shared_ptr<const Sprite> LoadSprite(const std::string& path);
    std::shared_ptr<const AudioClip> LoadAudioClip(const std::string& path);
    bool Exists(const std::string& path, const std::string& extension);
    void Clear();

private:
    // The first search folder's file for an asset; none for a path climbing out with "..".
    std::optional<std::string> FindAsset(const std::string& path, const std::string& extension);
    std::optional<std::vector<uint8_t>> ReadAsset(const std::string& path,
                                                  const std::string& extension, size_t maxBytes);
    AudioClip ReadClip(const std::string& path, std::string& error);
    void LogMissing(const std::string& what, const std::string& path, const std::string& why);

    FileSystem& mFiles;
    Device& mDevice;
    std::vector<std::string> mFolders;
    bool mStreamLongSounds = false;
    std::map<std::string, std::shared_ptr<const VoxModel>> mModels;
    std::map<std::string, std::shared_ptr<const Sprite>> mSprites;
    std::map<std::string, std::shared_ptr<const AudioClip>> mClips;
};

}  // namespace engine
