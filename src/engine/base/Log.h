// The log: printf-style lines from any thread. Only problems are printed unless the log is verbose.
#pragma once

#include <functional>
#include <string_view>

namespace engine {

enum class LogLevel {
    Info,
    Problem,
    MissingAsset, ///< A problem too; tests fail on it.
};

[[gnu::format(printf, 1, 2)]] void logInfo(const char* format, ...);
[[gnu::format(printf, 1, 2)]] void logProblem(const char* format, ...);
/// Reports a frame, file or glyph that the game names but does not have, or cannot read, and why if that is known.
void logMissing(std::string_view kind, std::string_view name, std::string_view reason = {});

void setLogVerbose(bool verbose);
/// Hands every line to the sink in place of the standard error stream; an empty sink restores that.
void setLogSink(std::function<void(LogLevel, std::string_view)> sink);

} // namespace engine
