#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace vant {

/// A JSON value, for turning plain records into text and back. Reading never throws: what is missing is null, and
/// asking for the wrong type gives nothing.
///
///     Json::record({{"level", 3}, {"name", "Ada"}}).text();
///     Json::parse(text).value_or(Json())["level"].asInt();
class Json {
public:
    using List = std::vector<Json>;
    using Fields = std::vector<std::pair<std::string, Json>>;  ///< In the order they were written.

    Json() = default;
    Json(bool value) : value_(value) {}
    Json(int value) : value_(int64_t(value)) {}
    Json(int64_t value) : value_(value) {}
    Json(double value) : value_(value) {}
    Json(std::string value) : value_(std::move(value)) {}
    Json(const char* value) : value_(std::string(value)) {}
    static Json list(List items);
    static Json record(Fields fields);

    /// Nothing for text that is not JSON or is nested absurdly deep. `problem` is then told what and where.
    static std::optional<Json> parse(std::string_view text, std::string* problem = nullptr);
    std::string text() const;

    bool isNull() const { return value_.index() == 0; }
    bool isList() const { return std::holds_alternative<List>(value_); }
    bool isRecord() const { return std::holds_alternative<Fields>(value_); }
    std::optional<bool> asBool() const;
    /// Only a whole number that fits.
    std::optional<int> asInt() const;
    std::optional<int64_t> asInt64() const;
    /// Any number.
    std::optional<double> asNumber() const;
    std::optional<std::string> asString() const;
    /// Empty for a value of another type.
    const List& items() const;
    const Fields& fields() const;
    const Json& operator[](std::string_view field) const;

private:
    std::variant<std::monostate, bool, int64_t, double, std::string, List, Fields> value_;
};

}  // namespace vant
