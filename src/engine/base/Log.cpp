/*
 * Formats lines and passes each one, under a single lock, to the sink if one is set and otherwise
 * to the standard error stream, where Info lines appear only in verbose mode. The logging
 * functions all end in the same writer, which shares its mutex, flag and sink with the two
 * setters.
 */
#include "engine/base/Log.h"

#include <algorithm>
#include <array>
#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <string>

namespace engine {
namespace {

struct Log {
    std::mutex mutex;
    bool verbose = false;
    std::function<void(LogLevel, std::string_view)> sink;
};

Log& theLog() {
    static Log log;
    return log;
}

void write(LogLevel level, std::string_view line) {
    Log& log = theLog();
    // Held while the sink runs, and not recursive: a sink must neither log nor call the setters.
    const std::scoped_lock lock(log.mutex);
    if (log.sink)
        log.sink(level, line);
    else if (log.verbose || level != LogLevel::Info)
        std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

[[gnu::format(printf, 2, 0)]] void writeFormatted(LogLevel level, const char* format, std::va_list arguments) {
    // Longer text is cut to 1023 bytes and the closing zero.
    std::array<char, 1024> line{};
    std::vsnprintf(line.data(), line.size(), format, arguments);
    write(level, line.data());
}

} // namespace

void logInfo(const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    writeFormatted(LogLevel::Info, format, arguments);
    va_end(arguments);
}

void logProblem(const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    writeFormatted(LogLevel::Problem, format, arguments);
    va_end(arguments);
}

void logMissing(std::string_view kind, std::string_view name, std::string_view reason) {
    std::string line = std::string("missing or damaged ").append(kind).append(": ").append(name);
    if (!reason.empty())
        line.append(" (").append(reason).append(")");
    // Goes around the formatter, so a long name is not cut and a percent sign stays plain text.
    write(LogLevel::MissingAsset, line);
}

void setLogVerbose(bool verbose) {
    const std::scoped_lock lock(theLog().mutex);
    theLog().verbose = verbose;
}

void setLogSink(std::function<void(LogLevel, std::string_view)> sink) {
    const std::scoped_lock lock(theLog().mutex);
    theLog().sink = std::move(sink);
}

} // namespace engine
