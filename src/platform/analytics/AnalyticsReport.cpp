/*
 * Gives reports their text form, one JSON object on a single line. The ordered object keeps keys
 * as inserted: seq, kind, then level if present.
 */
#include "platform/analytics/AnalyticsReport.h"

#include <nlohmann/json.hpp>

namespace wb {

std::string_view AnalyticsKindName(const AnalyticsKind kind) {
    switch (kind) {
        case AnalyticsKind::LevelStarted: return "levelStarted";
        case AnalyticsKind::LevelCompleted: return "levelCompleted";
        case AnalyticsKind::LevelFailed: return "levelFailed";
        case AnalyticsKind::TutorialStepCompleted: return "tutorialStepCompleted";
        case AnalyticsKind::TutorialStepFailed: return "tutorialStepFailed";
    }
    // Reached only by a value outside the enumerators.
    return "unknown";
}

std::string AnalyticsReportJson(const AnalyticsReport& report) {
    nlohmann::ordered_json line = nlohmann::ordered_json::object();
    line["seq"] = report.sequence;
    line["kind"] = std::string(AnalyticsKindName(report.kind));
    if (report.level) line["level"] = *report.level;
    // Invalid UTF-8 in the level text becomes a replacement character; the default handler would
    // throw.
    return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace wb
