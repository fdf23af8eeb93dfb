#pragma once

#include <string>
#include <vector>

// `gorvane --contact-sheet DIR OUT.png`: every model of a resource folder
// ("Voxels/Monsters") in one labelled picture. A model in an earlier search
// folder (the override folder) replaces the one of the same name after it.
class ContactSheetCommand {
public:
    static int Run(const std::string& resourceFolder, const std::string& outPng,
                   const std::vector<std::string>& searchFolders);
};
