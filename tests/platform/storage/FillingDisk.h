#pragma once

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>

#include "platform/storage/FileWriting.h"

namespace wb::testing {

// A disk with room for a set number of bytes, then full: a write gets what fits, the next one fails with
// ENOSPC. Hand Writer() to a file store or the analytics file; `room` may change between writes.
struct FillingDisk {
    long room = -1;  // unlimited while negative

    WriteFunction Writer() {
        return [this](const int fd, const char* data, const size_t size) -> ssize_t {
            if (room < 0) return ::write(fd, data, size);
            if (room == 0) {
                errno = ENOSPC;
                return -1;
            }
            const ssize_t wrote = ::write(fd, data, std::min(size, static_cast<size_t>(room)));
            if (wrote > 0) room -= wrote;
            return wrote;
        };
    }
};

}  // namespace wb::testing
