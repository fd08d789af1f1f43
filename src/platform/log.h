#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

namespace vant {

enum class LogLevel { Information, Warning, Error };

void writeLog(LogLevel level, std::string_view text);

// A text alone is logged as it is. With more arguments it is a format: logInfo("day {}", day).
inline void logInfo(std::string_view text) { writeLog(LogLevel::Information, text); }
inline void logWarning(std::string_view text) { writeLog(LogLevel::Warning, text); }
inline void logError(std::string_view text) { writeLog(LogLevel::Error, text); }

template <class First, class... Rest>
void logInfo(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest) {
    logInfo(fmt::format(format, first, rest...));
}
template <class First, class... Rest>
void logWarning(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest) {
    logWarning(fmt::format(format, first, rest...));
}
template <class First, class... Rest>
void logError(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest) {
    logError(fmt::format(format, first, rest...));
}

/// Lines below this level are not printed. It starts at Warning.
void setLogLevel(LogLevel level);

/// While set, the sink takes every line of every level in place of the terminal.
void setLogSink(std::function<void(LogLevel, std::string_view)> sink);

}  // namespace vant
