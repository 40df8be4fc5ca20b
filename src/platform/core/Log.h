#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <string_view>

namespace wb {

// The engine log. Safe to call from any thread (the frame recorder's writer logs from its own); lines reach
// the sink one at a time, whole. Without a sink of its own it writes to standard error.
class Log {
public:
    enum class Level { Info, Error };
    using Sink = std::function<void(Level, std::string_view)>;

    void Info(std::string_view message);
    void Error(std::string_view message);
    // nullptr goes back to standard error.
    void SetSink(Sink sink);

private:
    void Write(Level level, std::string_view message);

    std::mutex mutex;
    Sink sink;
};

}  // namespace wb
