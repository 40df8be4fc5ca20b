/*
 * Turns each game event into one report and hands it to the sinks in the order they were added.
 * All events pass through Send, the one place where the sequence number advances.
 */
#include "platform/analytics/Analytics.h"

#include <string>
#include <utility>

#include "platform/core/Assert.h"

namespace wb {

namespace {

AnalyticsReport Make(const AnalyticsKind kind) {
    AnalyticsReport report;
    report.kind = kind;
    return report;
}

}  // namespace

void Analytics::AddSink(std::unique_ptr<AnalyticsSink> sink) {
    WB_ASSERT(sink != nullptr, "null analytics sink");
    sinks.push_back(std::move(sink));
}

void Analytics::LevelStarted(const std::string_view levelText) {
    AnalyticsReport report = Make(AnalyticsKind::LevelStarted);
    // Copied, so the report owns its text and does not depend on the caller's buffer.
    report.level = std::string(levelText);
    Send(std::move(report));
}

void Analytics::LevelCompleted() { Send(Make(AnalyticsKind::LevelCompleted)); }

void Analytics::LevelFailed() { Send(Make(AnalyticsKind::LevelFailed)); }

void Analytics::TutorialStepCompleted() { Send(Make(AnalyticsKind::TutorialStepCompleted)); }

void Analytics::TutorialStepFailed() { Send(Make(AnalyticsKind::TutorialStepFailed)); }

void Analytics::Send(AnalyticsReport report) {
    // Incremented before use, so the first report carries 1.
    report.sequence = ++sequence;
    for (const auto& sink : sinks) sink->Report(report);
}

}  // namespace wb
