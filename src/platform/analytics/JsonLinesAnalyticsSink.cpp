#include "platform/analytics/JsonLinesAnalyticsSink.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>

namespace wb {

namespace {

// Whether the file's last byte ends a line; an empty file does too.
bool EndsWithNewline(const int fd) {
    struct stat info {};
    if (::fstat(fd, &info) != 0 || info.st_size == 0) return true;
    char last = '\n';
    return ::pread(fd, &last, 1, info.st_size - 1) != 1 || last == '\n';
}

}  // namespace

JsonLinesAnalyticsSink::JsonLinesAnalyticsSink(std::filesystem::path folder, WriteFunction writeFunction)
    : file(folder / kFileName),
      write(std::move(writeFunction)),
      folderReady(EnsureDataFolder(folder, "analytics file")) {}

void JsonLinesAnalyticsSink::Report(const AnalyticsReport& report) {
    if (!folderReady) return;

    // Opened per report: reports are a few per level, and every report then starts from what the file
    // holds now, whoever else wrote to it. Read too, to see how the last line ends.
    const int fd = ::open(file.string().c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    bool ok = fd >= 0;
    if (ok) {
        const std::string line = AnalyticsReportJson(report) + "\n";
        ok = Append(fd, EndsWithNewline(fd) ? line : "\n" + line);
    }
    int failure = ok ? 0 : errno;
    if (fd >= 0 && ::close(fd) != 0 && ok) {
        ok = false;
        failure = errno;
    }
    if (!ok)
        std::fprintf(stderr, "wingbound: cannot append to the analytics file %s: %s\n", file.string().c_str(),
                     std::strerror(failure));
}

bool JsonLinesAnalyticsSink::Append(const int fd, const std::string& text) const {
    const size_t wrote = WriteAll(write, fd, text);
    if (wrote == text.size()) return true;
    // Cut back what went in, so the file never keeps half a line for the next one to run into; if even
    // that fails, the next report sees the torn line and starts one of its own. Appending put the bytes
    // at the end of the file, so they end where the file offset is now.
    const int refused = errno;
    const off_t end = ::lseek(fd, 0, SEEK_CUR);
    [[maybe_unused]] const bool cutBack =
        wrote == 0 ||
        (end >= static_cast<off_t>(wrote) && ::ftruncate(fd, end - static_cast<off_t>(wrote)) == 0);
    errno = refused;
    return false;
}

}  // namespace wb
