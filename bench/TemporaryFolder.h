#pragma once

#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>

// A fresh folder of the benchmark's own, made in `parent` and removed with
// everything in it when the benchmark is done, so no run (of this checkout
// or another) sees or removes another's files.
class TemporaryFolder {
public:
    explicit TemporaryFolder(const std::filesystem::path& parent) {
        std::filesystem::create_directories(parent);
        mPath = (parent / "gorvane-XXXXXX").string();
        if (mkdtemp(mPath.data()) == nullptr) {
            throw std::runtime_error("cannot make a folder in " + parent.string());
        }
    }
    ~TemporaryFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(mPath, ignored);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::string& GetPath() const { return mPath; }

private:
    std::string mPath;
};
