#pragma once

#include "platform/storage/TextStorage.h"

namespace wb {

// The page's localStorage: it survives reloads and browser restarts, and replaces a text in one step.
// A browser that refuses it (private mode, storage switched off, quota full) reads as empty and refuses
// writes; nothing throws into the game. Texts go in and come out whole, a U+0000 in them included.
class LocalStorage : public TextStorage {
public:
    std::optional<std::string> Read(std::string_view name) const override;
    bool Write(std::string_view name, std::string_view text) override;
};

}  // namespace wb
