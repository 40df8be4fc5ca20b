/*
 * Mirrors the in-memory table into one named text: the constructor loads it once, and from then on
 * Written() decides after each set or delete whether Save() writes the whole table again.
 * `persistent` turns false for good when an unreadable text could not be copied, and `unsaved`
 * remembers a refused write.
 */
#include "platform/storage/TextStorageKeyValueStore.h"

#include <cstdio>
#include <optional>
#include <utility>

namespace wb {

TextStorageKeyValueStore::TextStorageKeyValueStore(std::unique_ptr<TextStorage> textStorage,
                                                   std::string textName)
    : storage(std::move(textStorage)),
      name(std::move(textName)) {
    Load();
}

void TextStorageKeyValueStore::Load() {
    const std::optional<std::string> text = storage->Read(name);
    if (!text) return;
    std::string problem;
    if (!KeyValueTable::FromJson(*text, values, problem)) KeepAside(*text, problem);
}

void TextStorageKeyValueStore::KeepAside(const std::string& text, const std::string& problem) {
    values.Clear();
    std::string backup;
    // With .corrupt-1 and .corrupt-2 taken, this stops at 3, so an earlier backup is not
    // overwritten.
    for (int n = 1;; ++n) {
        backup = name + ".corrupt-" + std::to_string(n);
        if (!storage->Read(backup)) break;
    }
    if (!storage->Write(backup, text)) {
        persistent = false;
        std::fprintf(stderr,
                     "wingbound: the stored record %s cannot be read (%s) nor kept aside as %s; play goes on "
                     "with an empty store that is not saved\n",
                     name.c_str(), problem.c_str(), backup.c_str());
        return;
    }
    std::fprintf(stderr,
                 "wingbound: the stored record %s cannot be read (%s); it was kept as %s and play goes on "
                 "with an empty store\n",
                 name.c_str(), problem.c_str(), backup.c_str());
}

void TextStorageKeyValueStore::Save() {
    if (!persistent) return;
    // A write that succeeds clears `unsaved`, so calls that change nothing stop causing writes
    // again.
    unsaved = !storage->Write(name, values.ToJson());
    if (unsaved) std::fprintf(stderr, "wingbound: the storage refused to save %s\n", name.c_str());
}

void TextStorageKeyValueStore::Written(const bool changed) {
    // After a refused write every later change writes again, to catch up.
    if (changed || unsaved) Save();
}

}  // namespace wb
