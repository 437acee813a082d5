/*
 * Keeps a folder of replay files in step with the high-score table on disk. A save takes the lock,
 * reads the table afresh, writes the replay if its entry is there, then clears out replays that no
 * entry names. Entry and file are tied together by the file name alone, worked out from the entry
 * whenever it is needed. Reading a replay back takes no lock and reports a missing file or a
 * refused replay in its result.
 */
#include "replay/replay_store.h"

#include <cstdio>
#include <system_error>

#include "platform/files/read_file.h"
#include "platform/files/remove_kept_file.h"
#include "platform/files/replace_file.h"
#include "scores/score_store.h"

namespace tinsel {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view ReplayExtension = ".replay";

// The folder is made when the first replay is saved; what stands in its
// place is never used in its stead.
void MakeFolder(const fs::path& folder) {
    std::error_code error;
    // symlink_status does not follow a link, so even a link to a folder is refused below; a
    // missing path counts as not existing and goes on to be created.
    const fs::file_status status = fs::symlink_status(folder, error);
    if (fs::is_directory(status)) return;
    if (fs::exists(status)) {
        throw FileRefused(folder,
                          fs::is_symlink(status) ? "is a link, not a folder" : "is not a folder");
    }
    // create_directory also returns false, without an error, when the folder has appeared since
    // the check, so only a set error throws.
    if (!fs::create_directory(folder, error) && error) {
        throw std::system_error(error, "cannot make the folder " + folder.string());
    }
}

// A file in the replay's place is replaced only when it is a replay of ours.
void CheckReplaceable(const fs::path& file) {
    const FileContents contents = ReadBoundedFile(file, MaxReplayFileBytes);
    switch (contents.status) {
        case FileContents::Status::Missing: return;
        case FileContents::Status::Read:
            if (!LooksLikeReplay(contents.bytes))
                throw FileRefused(file, "is not a replay of ours");
            return;
        default: throw FileRefused(file, contents.problem);
    }
}

bool IsOurReplay(const fs::path& file) {
    std::error_code error;
    if (!fs::is_regular_file(fs::symlink_status(file, error))) return false;
    const FileContents contents = ReadBoundedFile(file, MaxReplayFileBytes);
    return contents.status == FileContents::Status::Read && LooksLikeReplay(contents.bytes);
}

// The replays of entries that have left the table go; anything else there stays.
void RemoveLeftReplays(const fs::path& folder, const HiScores& table) {
    std::error_code error;
    // A folder that cannot be opened gives the end iterator, so the loop removes nothing.
    for (const fs::directory_entry& found : fs::directory_iterator(folder, error)) {
        const std::string name = found.path().filename().string();
        if (!name.ends_with(ReplayExtension)) continue;
        bool held = false;
        for (const HiScoreEntry& entry : table) held = held || ReplayFileName(entry) == name;
        if (!held && IsOurReplay(found.path())) RemoveKeptFile(found.path());
    }
}

}  // namespace

fs::path ReplayFolder(const fs::path& scoreFile) {
    return (scoreFile.has_parent_path() ? scoreFile.parent_path() : fs::path(".")) / "replays";
}

std::string ReplayFileName(const HiScoreEntry& entry) {
    std::string name = std::to_string(StoredScoreValue(entry.EntryScore)) + "-" +
                       std::to_string(StoredNumber(entry.EntryLevel).value_or(0)) + "-";
    for (const char c : entry.EntryName) {
        // Two hex digits and the closing NUL. Without the cast, a byte such as 0xE9 would be
        // negative where char is signed, print as ffffffe9 and be cut to ff.
        char pair[3];
        std::snprintf(pair, sizeof pair, "%02x", static_cast<uint8_t>(c));
        name += pair;
    }
    return name + std::string(ReplayExtension);
}

void SaveReplay(const fs::path& scoreFile, const HiScoreEntry& entry, std::string_view text) {
    // Held until the return, so the table read here still decides which files are kept when the
    // removal runs.
    const FileLock lock(scoreFile);
    const StoredTable stored = ReadStoredTable(scoreFile);
    if (!stored.found) return;
    const fs::path folder = ReplayFolder(scoreFile);
    MakeFolder(folder);
    bool held = false;
    for (const HiScoreEntry& kept : stored.table) held = held || kept == entry;
    if (held) {
        const fs::path file = folder / ReplayFileName(entry);
        CheckReplaceable(file);
        ReplaceFile(file, text);
    }
    // Runs even when the entry was not held, but not after a refused or failed replacement, which
    // throws first.
    RemoveLeftReplays(folder, stored.table);
}

StoredReplay ReadReplayFile(const fs::path& file, std::string_view version) {
    const FileContents contents = ReadBoundedFile(file, MaxReplayFileBytes);
    StoredReplay stored;
    if (contents.status == FileContents::Status::Missing) {
        stored.problem = "is not there";
        return stored;
    }
    if (contents.status != FileContents::Status::Read) {
        stored.problem = contents.problem;
        return stored;
    }
    try {
        // If this throws, ok stays false and replay keeps its defaults.
        stored.replay = ParseReplay(contents.bytes, version);
        stored.ok = true;
    } catch (const ReplayError& error) {
        stored.problem = error.what();
        stored.kind = error.kind();
    }
    return stored;
}

}  // namespace tinsel
