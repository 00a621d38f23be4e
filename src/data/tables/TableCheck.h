#pragma once

#include <set>
#include <string>
#include <vector>

/// What a check of the tables found, and what their rows expect of the other assets.
struct TableCheck {
    /// One sentence for each broken reference or limit. Empty for sound tables.
    std::vector<std::string> faults;
    std::set<std::string> translationKeys;
    /// Resource paths, without an extension.
    std::set<std::string> picturePaths;

    /// Loads every table of every farm afresh, follows the references between them, and holds their values to the
    /// limits that the game relies on. It needs no running game and does not touch the save.
    static TableCheck Run();

    /// Loads every table of every farm afresh, as the game would, and gives what the loading logged as errors: each
    /// names the file, and the row and field where it has them. Empty when every table loads.
    static std::vector<std::string> FindLoadFaults();
};
