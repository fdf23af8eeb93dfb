#pragma once

#include <cstdlib>
#include <string>

// Where the tests find what they read, so that a test program runs the same
// from CTest or by hand. GORVANE_ASSETS points at another asset folder.
inline std::string TestAssetDir() {
    const char* folder = std::getenv("GORVANE_ASSETS");
    return folder != nullptr && *folder != '\0' ? folder : GORVANE_ASSET_DIR;
}

inline std::string TestSourceDir() {
    return GORVANE_SOURCE_DIR;
}
