/*
 * Pushes a text through a write function that may take only part of it per call.
 */
#include "platform/storage/FileWriting.h"

#include <unistd.h>

#include <cerrno>

namespace wb {

ssize_t PosixWrite(const int fd, const char* const data, const size_t size) {
    return ::write(fd, data, size);
}

size_t WriteAll(const WriteFunction& write, const int fd, const std::string_view text) {
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t wrote = write(fd, text.data() + done, text.size() - done);
        if (wrote < 0 && errno == EINTR) continue;
        // Zero bytes written ends the loop too, since repeating the call might never make
        // progress.
        if (wrote <= 0) {
            if (wrote == 0) errno = ENOSPC;
            break;
        }
        done += static_cast<size_t>(wrote);
    }
    return done;
}

}  // namespace wb
