#pragma once

#include <string>
#include <vector>

// `gorvane --screens OUT.png`: every screen state of the game, drawn in a
// real window in both languages and on phone and tablet shapes, on one
// labelled sheet a reviewer can look over at once; with `only`, just the
// states whose name holds it.
class ScreenSheetCommand {
public:
    static int Run(const std::string& outPng, const std::vector<std::string>& searchFolders,
                   const std::string& only = "");
};
