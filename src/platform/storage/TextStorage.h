#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace wb {

// Somewhere that keeps whole texts under names and replaces one at a time: the browser's localStorage.
class TextStorage {
public:
    virtual ~TextStorage() = default;
    // Nothing when no text is stored under the name, or the storage cannot be read.
    virtual std::optional<std::string> Read(std::string_view name) const = 0;
    // Whether the text is stored now; a full or switched-off storage refuses.
    virtual bool Write(std::string_view name, std::string_view text) = 0;
};

}  // namespace wb
