#include "platform/analytics/JsonLinesAnalyticsSink.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>

namespace wb {

JsonLinesAnalyticsSink::JsonLinesAnalyticsSink(std::filesystem::path folder)
    : file(folder / kFileName),
      folderReady(EnsureDataFolder(folder, "analytics file")) {}

void JsonLinesAnalyticsSink::Report(const AnalyticsReport& report) {
    if (!folderReady) return;
    const std::string text = AnalyticsReportJson(report) + "\n";

    // Opened per report: reports are a few per level, and a closed file cannot be left half-written.
    std::FILE* out = std::fopen(file.string().c_str(), "ab");
    bool ok = out && std::fwrite(text.data(), 1, text.size(), out) == text.size() && std::fflush(out) == 0;
    const int writeError = errno;
    if (out && std::fclose(out) != 0) ok = false;
    if (!ok)
        std::fprintf(stderr, "wingbound: cannot append to the analytics file %s: %s\n", file.string().c_str(),
                     std::strerror(writeError));
}

}  // namespace wb
