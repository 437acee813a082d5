/*
 * Sorts a caught exception into a cause, by its type first and its errno value second, and gives
 * each cause the words that end a message to the player.
 */
#include "platform/files/save_problem.h"

#include <cerrno>
#include <system_error>

#include "platform/files/replace_file.h"

namespace tinsel {

SaveProblem SaveProblemOf(const std::exception& error) {
    if (dynamic_cast<const FileRefused*>(&error) != nullptr) return SaveProblem::NotOurs;
    // A lock failure that is not busy goes on to the errno switch, being a system_error too:
    // ENOSPC while making the lock is DiskFull, and only a code the switch does not list, such as
    // EISDIR, becomes LockInTheWay.
    if (const auto* lock = dynamic_cast<const LockFailure*>(&error)) {
        if (lock->Busy()) return SaveProblem::LockBusy;
    }
    const auto* system = dynamic_cast<const std::system_error*>(&error);
    // Other categories number their errors differently, so their values must not meet the errno
    // cases below.
    if (system == nullptr || system->code().category() != std::generic_category())
        return SaveProblem::Other;
    switch (system->code().value()) {
        case ENOSPC:
#ifdef EDQUOT
        case EDQUOT:
#endif
            return SaveProblem::DiskFull;
        case EACCES:
        case EPERM:
        case EROFS: return SaveProblem::NotAllowed;
        case ENOENT:
        case ENOTDIR: return SaveProblem::FolderGone;
        default: break;
    }
    // A folder, a link or a device where the lock file should be.
    const bool lock = dynamic_cast<const LockFailure*>(&error) != nullptr;
    return lock ? SaveProblem::LockInTheWay : SaveProblem::Other;
}

const char* SaveProblemWords(SaveProblem problem) {
    switch (problem) {
        case SaveProblem::LockBusy: return "another Tinsel is saving";
        case SaveProblem::LockInTheWay: return "something blocks its lock file";
        case SaveProblem::NotOurs: return "its file is not one of ours";
        case SaveProblem::DiskFull: return "the disk is full";
        case SaveProblem::NotAllowed: return "its folder may not be written";
        case SaveProblem::FolderGone: return "its folder is gone";
        case SaveProblem::Other: break;
    }
    // Outside the switch, so that a value that is no enumerator gets words too.
    return "the disk did not take it";
}

}  // namespace tinsel
