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

struct AnalyticsReport;

// The one form every text sink writes: a compact JSON object such as
// {"seq":1,"kind":"levelStarted","level":"12"} ("level" only where the report has one), without a newline.
std::string AnalyticsReportJson(const AnalyticsReport& report);

struct AnalyticsReport {
    // 1 for the first report of a facade, then 2, 3, …; lets a reader see gaps and order.
    int64_t sequence = 0;
    AnalyticsKind kind = AnalyticsKind::LevelStarted;
    // Only level starts carry it: the level number as text.
    std::optional<std::string> level;
};

}  // namespace wb
