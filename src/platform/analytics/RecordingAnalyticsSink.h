#pragma once

#include <memory>
#include <vector>

#include "platform/analytics/AnalyticsSink.h"

namespace wb {

// Keeps every report in a list that the test holds on to after the facade has taken the sink:
//     auto sink = std::make_unique<RecordingAnalyticsSink>();
//     auto reports = sink->reports();
//     engine.analytics().AddSink(std::move(sink));
class RecordingAnalyticsSink : public AnalyticsSink {
public:
    void Report(const AnalyticsReport& report) override { list->push_back(report); }

    std::shared_ptr<const std::vector<AnalyticsReport>> reports() const { return list; }

private:
    std::shared_ptr<std::vector<AnalyticsReport>> list = std::make_shared<std::vector<AnalyticsReport>>();
};

}  // namespace wb
