#include "platform/analytics/AnalyticsReport.h"

namespace wb {

std::string_view AnalyticsKindName(const AnalyticsKind kind) {
    switch (kind) {
        case AnalyticsKind::LevelStarted: return "levelStarted";
        case AnalyticsKind::LevelCompleted: return "levelCompleted";
        case AnalyticsKind::LevelFailed: return "levelFailed";
        case AnalyticsKind::TutorialStepCompleted: return "tutorialStepCompleted";
        case AnalyticsKind::TutorialStepFailed: return "tutorialStepFailed";
    }
    return "unknown";
}

}  // namespace wb
