#pragma once

#include <memory>
#include <string>

#include "platform/storage/MemoryKeyValueStore.h"
#include "platform/storage/TextStorage.h"

namespace wb {

// A store kept as one text of a TextStorage (the browser's localStorage), in the same JSON form as the
// file store's store.json (see KeyValueTable). Every change rewrites the text whole; a storage replaces a
// text in one step, so it holds either the old or the new record.
//
// Opening never stops the game. No text is an empty store. A text that is not the JSON form is kept under
// `<name>.corrupt-N` (the first free N, from 1; never deleted), one line on standard error says so, and
// play goes on with an empty store. A write the storage refuses costs one line on standard error; the
// values live on in memory and the next change tries again.
class TextStorageKeyValueStore : public MemoryKeyValueStore {
public:
    TextStorageKeyValueStore(std::unique_ptr<TextStorage> storage, std::string name);

    // False when an unreadable text could not be kept aside: the values then live in memory only, because
    // writing would destroy the text that is still there.
    bool isPersistent() const { return persistent; }

protected:
    void Written(bool changed) override;

private:
    void Load();
    void KeepAside(const std::string& text, const std::string& problem);
    void Save();

    std::unique_ptr<TextStorage> storage;
    std::string name;
    bool persistent = true;
    bool unsaved = false;
};

}  // namespace wb
