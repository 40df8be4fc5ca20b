#pragma once

#include "platform/analytics/AnalyticsSink.h"

namespace wb {

// Writes each report to the browser console as "analytics {…}" (AnalyticsReportJson), where a developer
// or a test page can read it.
class ConsoleAnalyticsSink : public AnalyticsSink {
public:
    void Report(const AnalyticsReport& report) override;
};

}  // namespace wb
