#pragma once

#include "platform/analytics/AnalyticsReport.h"

namespace wb {

// Where analytics reports go: a file, the browser console, a list in a test.
class AnalyticsSink {
public:
    virtual ~AnalyticsSink() = default;
    virtual void Report(const AnalyticsReport& report) = 0;
};

}  // namespace wb
