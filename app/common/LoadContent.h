#pragma once

#include <cstdio>
#include <optional>

#include "content/Content.h"
#include "content/ContentError.h"
#include "content/ContentLoader.h"

namespace wb::app {

// The content compiled into the program, checked; on a fault, one line naming the file, the place and what
// was expected, and nothing.
inline std::optional<Content> LoadContent(const char* program) {
    try {
        return ContentLoader::LoadEmbedded();
    } catch (const ContentError& error) {
        std::fprintf(stderr, "%s: bad content: %s\n", program, error.what());
        return std::nullopt;
    }
}

}  // namespace wb::app
