#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace wb {

enum class AnalyticsKind {
    LevelStarted,
    LevelCompleted,
    LevelFailed,
    TutorialStepCompleted,
    TutorialStepFailed,
};

// The name a report kind has in every sink's output: "levelStarted", "levelCompleted", "levelFailed",
// "tutorialStepCompleted", "tutorialStepFailed".
std::string_view AnalyticsKindName(AnalyticsKind kind);

struct AnalyticsReport {
    // 1 for the first report of a facade, then 2, 3, …; lets a reader see gaps and order.
    int64_t sequence = 0;
    AnalyticsKind kind = AnalyticsKind::LevelStarted;
    // Only level starts carry it: the level number as text.
    std::optional<std::string> level;
};

}  // namespace wb
