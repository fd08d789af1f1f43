/*
 * Formats times and reads them back from text. parseUtc() holds the text strictly to one form,
 * while parseDateTime() tries each pairing of the date and time forms. Both first read the digits
 * as if they were UTC; parseDateTime() then corrects the result by the written offset or, where no
 * zone is written, by the device's own.
 */
#include <date/date.h>
#include <ctime>
#include <regex>
#include <sstream>

#include "platform/date_time.h"

namespace vant {
namespace {

using Seconds = std::chrono::sys_seconds;

constexpr size_t kLongestText = 64;
// No form of digits alone puts the day before the month, so "03/04/2024" is 4 March.
constexpr std::array kDateForms{"%Y-%m-%d",     "%Y/%m/%d", "%m/%d/%Y", "%m-%d-%Y",
                                "%a, %d %b %Y", "%d %b %Y", "%b %d, %Y"};
constexpr std::array kTimeForms{"T%H:%M:%S", " %H:%M:%S", "T%H:%M", " %H:%M", " %I:%M:%S %p", " %I:%M %p", ""};

/// The whole text, as if it were UTC. Leading zeros may be left out.
std::optional<Seconds> read(const std::string& text, const std::string& format) {
    std::istringstream in(text);
    in.imbue(std::locale::classic());
    Seconds time;
    date::from_stream(in, format.c_str(), time);
    // Text left over is a failure, or else "%Y-%m-%d" would accept "2024-03-05 10:00" and lose its
    // time of day.
    if (in.fail() || in.rdbuf()->in_avail() > 0) return {};
    // A year of one or two digits is more likely a day or a month in the wrong place.
    if (time < Seconds(std::chrono::sys_days(std::chrono::year(1000) / 1 / 1))) return {};
    return time;
}

std::optional<Seconds> readAnyForm(const std::string& text) {
    for (const char* day : kDateForms) {
        for (const char* hour : kTimeForms) {
            if (const std::optional<Seconds> time = read(text, std::string(day) + hour)) return time;
        }
    }
    return {};
}

// gmtime_r splits the time into the digits as written, and mktime reads those as local time. A
// tm_isdst of -1 leaves it to mktime to find out whether summer time applied. On a device two
// hours ahead of UTC, 12:00 becomes 10:00 UTC.
Seconds fromDeviceZone(Seconds localTime) {
    const std::time_t asUtc = localTime.time_since_epoch().count();
    std::tm fields{};
    gmtime_r(&asUtc, &fields);
    fields.tm_isdst = -1;
    return Seconds(std::chrono::seconds(std::mktime(&fields)));
}

}  // namespace

std::string formatUtc(WallTime time, const char* format) {
    return date::format(std::locale::classic(), format, std::chrono::floor<std::chrono::seconds>(time));
}

std::string formatLocal(WallTime time) {
    const std::time_t seconds = std::chrono::floor<std::chrono::seconds>(time).time_since_epoch().count();
    std::tm fields{};
    localtime_r(&seconds, &fields);
    char text[kLongestText];
    return {text, std::strftime(text, sizeof text, "%c", &fields)};
}

std::optional<WallTime> parseUtc(std::string_view text, const char* format, std::string* problem) {
    const std::optional<Seconds> time = read(std::string(text), format);
    // Formatting the result must give the same text again, which refuses what read() lets pass:
    // "2024-3-5" would come back as "2024-03-05".
    if (time && formatUtc(*time, format) == text) return *time;
    if (problem) *problem = fmt::format("\"{}\" is not a time of the form {}", text.substr(0, kLongestText), format);
    return {};
}

std::optional<WallTime> parseDateTime(std::string_view text) {
    if (text.size() > kLongestText) return {};
    // The date and time, a fraction of a second, then either a name of UTC or a signed offset from it.
    static const std::regex parts(R"(\s*(.*?:\d\d(?: [AP]M)?)(\.\d+)?\s*(?:(Z|UTC|GMT)|([+-])(\d\d):?(\d\d)?)?\s*)");
    const std::string whole(text);
    std::smatch part;
    const bool hasTimeOfDay = std::regex_match(whole, part, parts);

    const std::optional<Seconds> written = readAnyForm(hasTimeOfDay ? part.str(1) : whole);
    if (!written) return {};
    // A date alone means midnight in the device's zone.
    if (!hasTimeOfDay) return fromDeviceZone(*written);

    // Padding and cutting give exactly three digits: ".5" becomes "500", so 500 ms, and ".123456"
    // becomes 123 ms.
    const std::chrono::milliseconds fraction(part[2].matched ? std::stoi((part.str(2) + "00").substr(1, 3)) : 0);
    if (part[3].matched) return *written + fraction;
    if (!part[4].matched) return fromDeviceZone(*written) + fraction;
    const std::chrono::minutes offset(std::stoi(part.str(5)) * 60 + (part[6].matched ? std::stoi(part.str(6)) : 0));
    // A zone ahead of UTC reaches each hour earlier, so its offset is taken away: 12:00+02:00 is
    // 10:00 UTC, and 12:00-05:30 is 17:30 UTC.
    return *written + fraction + (part.str(4) == "+" ? -offset : offset);
}

}  // namespace vant
