#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>

#include "platform/storage/DataFolder.h"
#include "platform/storage/FileWriting.h"
#include "platform/storage/MemoryKeyValueStore.h"

namespace wb {

// The native store: the file `store.json` in a data folder, one JSON object mapping each key to its value
// (see KeyValueTable). Every change is written at once through a temporary file that is flushed to the
// disk and renamed over the old file, so a crash leaves either the old or the new file, never half of one.
//
// Two games may run on one data folder. Each writes its own temporary file (`store.json.tmp-<process
// id>-<count>`), so neither renames the other's away; the last whole write wins, and a write that replaces
// a file changed since this store last read or wrote it (another game saved) says so in one line on
// standard error. Temporary files more than an hour old, left by a game that crashed mid-write, are removed
// when a store opens; a younger one may be a live game's write and is left alone.
//
// Opening never stops the game. A missing file is an empty store. A file that cannot be read, is not a
// JSON object, or holds a value that is neither a string nor an integer is renamed aside to
// `store.json.corrupt-N` (the first free N, from 1; it is never deleted), one line on standard error says
// so, and play goes on with an empty store.
class FileKeyValueStore : public MemoryKeyValueStore {
public:
    // The folder is created when missing. `write` is how the bytes reach the temporary file.
    explicit FileKeyValueStore(std::filesystem::path folder = DefaultDataFolder(),
                               WriteFunction write = PosixWrite);

    const std::filesystem::path& filePath() const { return file; }
    // False when the folder cannot be made or an unreadable file could not be moved aside: the values then
    // live in memory only, because writing would destroy the file that is still there.
    bool isPersistent() const { return persistent; }

    static constexpr const char* kFileName = "store.json";

protected:
    void Written(bool changed) override;

private:
    // Which file is at the store's path: a rename replaces it with another, a rewrite changes its time.
    struct FileIdentity {
        dev_t device = 0;
        ino_t inode = 0;
        off_t size = 0;
        long long modifiedNs = 0;
        bool operator==(const FileIdentity&) const = default;
    };
    static std::optional<FileIdentity> IdentityOf(const std::filesystem::path& path);

    void Load();
    void KeepAside(const std::string& problem);
    void RemoveStaleTemporaries() const;
    std::filesystem::path NextTemporary();
    bool WriteDurably(const std::filesystem::path& path, const std::string& text, std::string& error) const;
    void Save();

    std::filesystem::path folder;
    std::filesystem::path file;
    WriteFunction write;
    // The file as this store last read or wrote it; empty when there was none.
    std::optional<FileIdentity> known;
    bool persistent = true;
    // The last write failed: the next change writes even if it changes nothing, to catch up.
    bool unsaved = false;
};

}  // namespace wb
