/*
 * Sends each message to the sink if one is set, and otherwise to the error stream.
 */
#include "platform/log.h"

#include <cstdio>

namespace vant {
namespace {

LogLevel lowestPrinted = LogLevel::Warning;
std::function<void(LogLevel, std::string_view)> currentSink;

}  // namespace

void writeLog(LogLevel level, std::string_view text) {
    // The sink gets messages of every level; lowestPrinted applies only to printing.
    if (currentSink) return currentSink(level, text);
    if (level < lowestPrinted) return;
    // Indexed by the level's number, so the order must match LogLevel.
    constexpr const char* kLabels[] = {"info", "warning", "error"};
    std::fputs(fmt::format("[{}] {}\n", kLabels[int(level)], text).c_str(), stderr);
}

void setLogLevel(LogLevel level) { lowestPrinted = level; }

void setLogSink(std::function<void(LogLevel, std::string_view)> sink) { currentSink = std::move(sink); }

}  // namespace vant
