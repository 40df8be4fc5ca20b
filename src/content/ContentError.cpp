/*
 * Composes the exception's message once, when it is built, and keeps its parts for callers.
 */
#include "content/ContentError.h"

#include <utility>

namespace wb {

namespace {

std::string Message(const std::string& file, const std::string& path, const std::string& expected) {
    return path.empty() ? file + ": " + expected : file + ": " + path + ": " + expected;
}

}  // namespace

// The base is initialised first, so the message is built before the moves.
ContentError::ContentError(std::string file, std::string path, std::string expected)
    : std::runtime_error(Message(file, path, expected)),
      fileName(std::move(file)),
      pointer(std::move(path)),
      expectation(std::move(expected)) {}

}  // namespace wb
