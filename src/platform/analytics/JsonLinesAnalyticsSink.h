#pragma once

#include <filesystem>

#include "platform/analytics/AnalyticsSink.h"
#include "platform/storage/DataFolder.h"

namespace wb {

// Appends one line per report (AnalyticsReportJson) to `analytics.jsonl` in the data folder. Each line is
// flushed as it is written, so a crash loses nothing already reported. A file that cannot be written
// costs one line on standard error and the report; the game goes on.
class JsonLinesAnalyticsSink : public AnalyticsSink {
public:
    // The folder is created when missing.
    explicit JsonLinesAnalyticsSink(std::filesystem::path folder = DefaultDataFolder());

    void Report(const AnalyticsReport& report) override;

    const std::filesystem::path& filePath() const { return file; }

    static constexpr const char* kFileName = "analytics.jsonl";

private:
    std::filesystem::path file;
    bool folderReady = false;
};

}  // namespace wb
