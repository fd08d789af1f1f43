#pragma once

// Dates and times as text. Formats use the conversion letters of strftime, such as "%Y-%m-%d %H:%M:%S".

#include <optional>
#include <string>
#include <string_view>

#include "platform/scheduler.h"

namespace vant {

/// The form for files.
constexpr char kUtcFormat[] = "%Y-%m-%dT%H:%M:%SZ";

/// In whole seconds.
std::string formatUtc(WallTime time, const char* format);
/// In the device's time zone and its usual form.
std::string formatLocal(WallTime time);

/// The whole text has to have exactly that form. Otherwise there is no result, and `problem` is told why.
std::optional<WallTime> parseUtc(std::string_view text, const char* format, std::string* problem = nullptr);
/// Reads the common ways of writing a date and time. A text that names no zone is in the device's.
std::optional<WallTime> parseDateTime(std::string_view text);

}  // namespace vant
