#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/analytics/AnalyticsReport.h"
#include "platform/analytics/AnalyticsSink.h"

namespace wb {

// The five reports the game makes, numbered in order and handed to every sink. Without sinks the reports
// are still numbered and go nowhere.
class Analytics {
public:
    void AddSink(std::unique_ptr<AnalyticsSink> sink);

    void LevelStarted(std::string_view levelText);
    void LevelCompleted();
    void LevelFailed();
    void TutorialStepCompleted();
    void TutorialStepFailed();

    // Sequence number the next report will carry.
    int64_t nextSequence() const { return sequence + 1; }

private:
    void Send(AnalyticsReport report);

    std::vector<std::unique_ptr<AnalyticsSink>> sinks;
    int64_t sequence = 0;
};

}  // namespace wb
