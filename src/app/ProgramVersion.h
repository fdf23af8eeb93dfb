#pragma once

#include <string>

// What `gorvane --version` prints: the version players see and the commit built.
class ProgramVersion {
public:
    static std::string Text();
};
