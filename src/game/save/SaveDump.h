#pragma once

#include <iosfwd>
#include <string>

namespace engine {
class FileSystem;
}

// Prints a settings, progress or box save file as JSON: the class name and
// every member by name with its value as stored (absent values as null).
// Returns 0, or prints why the file is not a save file to `err` and returns 1.
int DumpSaveFile(engine::FileSystem& files, const std::string& path, std::ostream& out,
                 std::ostream& err);
