#pragma once

#include <filesystem>

#include "platform/storage/DataFolder.h"
#include "platform/storage/MemoryKeyValueStore.h"

namespace wb {

// The native store: the file `store.json` in a data folder, one JSON object mapping each key to its value
// (see KeyValueTable). Every change is written at once through a temporary file that is flushed to the
// disk and renamed over the old file, so a crash leaves either the old or the new file, never half of one.
//
// Opening never stops the game. A missing file is an empty store. A file that cannot be read, is not a
// JSON object, or holds a value that is neither a string nor an integer is renamed aside to
// `store.json.corrupt-N` (the first free N, from 1; it is never deleted), one line on standard error says
// so, and play goes on with an empty store.
class FileKeyValueStore : public MemoryKeyValueStore {
public:
    // The folder is created when missing.
    explicit FileKeyValueStore(std::filesystem::path folder = DefaultDataFolder());

    const std::filesystem::path& filePath() const { return file; }
    // False when the folder cannot be made or an unreadable file could not be moved aside: the values then
    // live in memory only, because writing would destroy the file that is still there.
    bool isPersistent() const { return persistent; }

    static constexpr const char* kFileName = "store.json";

protected:
    void Written(bool changed) override;

private:
    void Load();
    void KeepAside(const std::string& problem);
    void Save();

    std::filesystem::path folder;
    std::filesystem::path file;
    bool persistent = true;
    // The last write failed: the next change writes even if it changes nothing, to catch up.
    bool unsaved = false;
};

}  // namespace wb
