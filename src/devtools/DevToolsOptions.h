#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "devtools/HandGestures.h"

namespace wb {

// The developer aids a program asks for on its command line (none by default).
struct RecordOptions {
    bool enabled = false;
    // Where the numbered bitmaps go.
    std::filesystem::path folder;
    // 0 takes the content's value.
    int maxFrames = 0;
    int frameRate = 0;
    // One recording per session: the first scene built takes it, so a scene change never starts the
    // numbering again over the frames already written. Shared by every copy of these options.
    std::shared_ptr<bool> taken = std::make_shared<bool>(false);
};

struct DevToolsOptions {
    bool fpsLabel = false;
    std::optional<HandGestures::handType> hand;
    RecordOptions record;
};

}  // namespace wb
