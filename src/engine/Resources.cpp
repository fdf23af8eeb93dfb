/*
 * Loads models, sprites and sounds by a path without extension and keeps each result in a map
 * under that path. A load looks in the map first, then goes through FindAsset(), which tries the
 * folders in order, and parses the bytes it gets. Failures are logged and kept as well, as empty
 * objects, so callers get a non-null pointer and a bad asset is neither read nor logged again
 * until Clear().
 */
#include "engine/Resources.h"

#include <stb/stb_image.h>

#include <algorithm>
#include <iterator>
#include <sstream>

#include "engine/Device.h"
#include "engine/FileSystem.h"

namespace engine {

namespace {
constexpr size_t kMaxModelBytes = 16u * 1024u * 1024u;
constexpr size_t kMaxSpriteBytes = 16u * 1024u * 1024u;
constexpr size_t kMaxClipBytes = 64u * 1024u * 1024u;
// About ten seconds of CD-quality stereo; longer sounds are music.
constexpr uint64_t kStreamAboveBytes = 2u * 1024u * 1024u;
// Enough for the chunks in front of a WAVE file's samples.
constexpr size_t kWavHeadBytes = 64u * 1024u;
constexpr size_t kMaxBorderBytes = 256;

// "left bottom right top" in pixels; false when the text is not four
// numbers that fit the picture.
bool ParseBorder(const std::vector<uint8_t>& bytes, Sprite& sprite) {
    std::istringstream in(std::string(bytes.begin(), bytes.end()));
    float border[4];
    for (float& b : border) {
        // Written as a negated comparison so that NaN is refused along with negative numbers.
        if (!(in >> b) || !(b >= 0.0f)) {
            return false;
        }
    }
    // Opposite insets may meet but not overlap: a picture 64 wide takes left 30 with right 34, but
    // not with 35.
    if (border[0] + border[2] > static_cast<float>(sprite.mWidth) ||
        border[1] + border[3] > static_cast<float>(sprite.mHeight)) {
        return false;
    }
    // Copied once all four have passed, so a bad border leaves the sprite's own values alone.
    std::copy(std::begin(border), std::end(border), sprite.mBorder);
    return true;
}
}  // namespace

Resources::Resources(FileSystem& files, Device& device) : mFiles(files), mDevice(device) {}

std::optional<std::string> Resources::FindAsset(const std::string& path,
                                                const std::string& extension) {
    // Refuses two dots in a row anywhere, so a name like "a..b" isn't found either.
    if (path.find("..") != std::string::npos) {
        return std::nullopt;
    }
    // The first folder that has the file wins, so the order of mFolders decides which of two equal
    // names is used.
    for (const auto& folder : mFolders) {
        std::string full = folder + "/" + path + extension;
        if (mFiles.Exists(full)) {
            return full;
        }
    }
    return std::nullopt;
}

std::optional<std::vector<uint8_t>> Resources::ReadAsset(const std::string& path,
                                                         const std::string& extension,
                                                         size_t maxBytes) {
    const std::optional<std::string> full = FindAsset(path, extension);
    // Nothing comes back both when no folder has the file and when the read gives nothing; callers
    // log either as "missing".
    return full ? mFiles.Read(*full, maxBytes) : std::nullopt;
}

bool Resources::Exists(const std::string& path, const std::string& extension) {
    return FindAsset(path, extension).has_value();
}

void Resources::LogMissing(const std::string& what, const std::string& path,
                           const std::string& why) {
    mDevice.Log("resource " + what + " " + path + ": " + why);
}

std::shared_ptr<const VoxModel> Resources::LoadModel(const std::string& path) {
    if (auto it = mModels.find(path); it != mModels.end()) {
        return it->second;
    }
    auto model = std::make_shared<VoxModel>();
    if (auto bytes = ReadAsset(path, ".vox", kMaxModelBytes)) {
        std::string error;
        *model = VoxModel::Parse(*bytes, &error);
        if (model->Empty()) {
            LogMissing("model", path, error);
        }
    } else {
        LogMissing("model", path, "missing");
    }
    mModels[path] = model;
    return model;
}

std::shared_ptr<const Sprite> Resources::LoadSprite(const std::string& path) {
    if (auto it = mSprites.find(path); it != mSprites.end()) {
        return it->second;
    }
    auto sprite = std::make_shared<Sprite>();
    if (auto bytes = ReadAsset(path, ".png", kMaxSpriteBytes)) {
        int w = 0;
        int h = 0;
        int channels = 0;
        // The last argument asks for four channels whatever the file holds, which is why the copy
        // below takes w * h * 4 bytes: 64 by 32 pixels make 8192.
        stbi_uc* pixels = stbi_load_from_memory(bytes->data(), static_cast<int>(bytes->size()), &w,
                                                &h, &channels, 4);
        // The limit on each side keeps the pixel copy to 256 MiB at most (8192 * 8192 * 4).
        if (pixels != nullptr && w > 0 && h > 0 && w <= 8192 && h <= 8192) {
            sprite->mWidth = w;
            sprite->mHeight = h;
            sprite->mPixels.assign(pixels, pixels + static_cast<size_t>(w) * h * 4);
            // A nine-slice picture brings its border beside it, as "<name>.border".
            if (auto border = ReadAsset(path, ".border", kMaxBorderBytes);
                border && !ParseBorder(*border, *sprite)) {
                LogMissing("sprite border", path, "not four pixel insets that fit");
            }
        } else {
            LogMissing("sprite", path, "not a picture");
        }
        // Stands outside the branches because a picture refused for its size has pixels to free
        // too; freeing null does nothing.
        stbi_image_free(pixels);
    } else {
        LogMissing("sprite", path, "missing");
    }
    mSprites[path] = sprite;
    return sprite;
}

std::shared_ptr<const AudioClip> Resources::LoadAudioClip(const std::string& path) {
    if (auto it = mClips.find(path); it != mClips.end()) {
        return it->second;
    }
    std::string error;
    auto clip = std::make_shared<AudioClip>(ReadClip(path, error));
    if (clip->Empty()) {
        LogMissing("sound", path, error);
    }
    clip->mPath = path;
    mClips[path] = clip;
    return clip;
}

// With mStreamLongSounds set, the file's size picks the way: 3 MiB is over the 2 MiB limit and
// gets just its head parsed, 40 KiB fits in the 64 KiB head and is parsed from there, and 1 MiB is
// neither, so it is read whole below. Without the flag, or when no head comes back, the whole file
// is read.
AudioClip Resources::ReadClip(const std::string& path, std::string& error) {
    const std::optional<std::string> full = FindAsset(path, ".wav");
    if (!full) {
        error = "missing";
        return {};
    }
    if (mStreamLongSounds) {
        std::optional<FileHead> head = mFiles.ReadHead(*full, kWavHeadBytes);
        if (head && head->mFileSize > kStreamAboveBytes) {
            return AudioClip::ParseWavHead(head->mBytes, head->mFileSize, *full, &error);
        }
        if (head && head->mBytes.size() == head->mFileSize) {
            // A short sound is all in its head: no second read.
            return AudioClip::ParseWav(head->mBytes, &error);
        }
    }
    std::optional<std::vector<uint8_t>> bytes = mFiles.Read(*full, kMaxClipBytes);
    if (!bytes) {
        error = "missing";
        return {};
    }
    return AudioClip::ParseWav(*bytes, &error);
}

// Assets still held by others live on through their shared pointers; the next load of the same
// path reads the file again and makes a separate object.
void Resources::Clear() {
    mModels.clear();
    mSprites.clear();
    mClips.clear();
}

}  // namespace engine
