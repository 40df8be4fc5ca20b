/*
 * Writes each message under one mutex, to the sink if one is set and otherwise to standard error.
 */
#include "platform/core/Log.h"

#include <cstdio>
#include <utility>

namespace wb {

void Log::Info(const std::string_view message) { Write(Level::Info, message); }

void Log::Error(const std::string_view message) { Write(Level::Error, message); }

void Log::SetSink(Sink newSink) {
    const std::lock_guard<std::mutex> lock(mutex);
    sink = std::move(newSink);
}

void Log::Write(const Level level, const std::string_view message) {
    const std::lock_guard<std::mutex> lock(mutex);
    if (sink) {
        // Called with the mutex held, so a sink must not log or call SetSink on this log.
        sink(level, message);
        return;
    }
    // A string_view need not end in a null character, hence the explicit length.
    std::fprintf(stderr, "%s%.*s\n", level == Level::Error ? "error: " : "", static_cast<int>(message.size()),
                 message.data());
}

}  // namespace wb
