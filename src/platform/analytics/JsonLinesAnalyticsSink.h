#pragma once

#include <filesystem>
#include <string>

#include "platform/analytics/AnalyticsSink.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/FileWriting.h"

namespace wb {

// Appends one line per report (AnalyticsReportJson) to `analytics.jsonl` in the data folder. Each line is
// written whole or not at all: a write the disk refuses part of the way (a full disk) is cut back, costs
// one line on standard error and the report, and the game goes on. A file whose last line was torn anyway
// (a crash or power loss mid-write) gets its next report on a line of its own, so the torn text never
// runs into a whole report; a reader skips a line that does not end with a newline or does not parse.
class JsonLinesAnalyticsSink : public AnalyticsSink {
public:
    // The folder is created when missing. `write` is how the bytes reach the file.
    explicit JsonLinesAnalyticsSink(std::filesystem::path folder = DefaultDataFolder(),
                                    WriteFunction write = PosixWrite);

    void Report(const AnalyticsReport& report) override;

    const std::filesystem::path& filePath() const { return file; }

    static constexpr const char* kFileName = "analytics.jsonl";

private:
    bool Append(int fd, const std::string& text) const;

    std::filesystem::path file;
    WriteFunction write;
    bool folderReady = false;
};

}  // namespace wb
