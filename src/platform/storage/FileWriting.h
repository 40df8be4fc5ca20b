#pragma once

#include <sys/types.h>

#include <cstddef>
#include <functional>
#include <string_view>

namespace wb {

// Writes bytes to an open file as POSIX write() does: the number written, or -1 with errno set. The file
// store and the analytics file take one, so that a test can put a full disk in the place of write().
using WriteFunction = std::function<ssize_t(int fd, const char* data, size_t size)>;

// POSIX write() itself.
ssize_t PosixWrite(int fd, const char* data, size_t size);

// Writes the whole text, going on after a short write or an interruption. Returns how many bytes went in:
// all of them, or fewer with errno saying why (ENOSPC when `write` wrote nothing without saying why).
size_t WriteAll(const WriteFunction& write, int fd, std::string_view text);

}  // namespace wb
