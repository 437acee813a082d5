// Why a file of the player's could not be saved, sorted into the causes a
// player can tell apart, for messages in the game's own words.
#pragma once

#include <exception>

namespace tinsel {

enum class SaveProblem {
    LockBusy,      // another game held the lock past the wait
    LockInTheWay,  // something that is no lock file is in the lock's place
    NotOurs,       // the file is not one of ours to replace
    DiskFull,
    NotAllowed,  // the folder or the file may not be written
    FolderGone,
    Other,
};

SaveProblem SaveProblemOf(const std::exception& error);

// What happened, in a few words that fit the screen.
const char* SaveProblemWords(SaveProblem problem);

}  // namespace tinsel
