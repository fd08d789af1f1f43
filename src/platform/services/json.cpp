/*
 * Reads and writes JSON with nlohmann's library, but keeps the values in the program's own Json
 * type. The parser's events reach a builder with a stack of open containers, where each finished
 * container is handed to the one around it and the outermost becomes the result. Writing goes down
 * through the value and leaves only scalars and names to the library. Asking for the wrong type
 * gives an empty optional, and asking for a field that is not there gives a null value, so
 * look-ups can be chained.
 */
#include "platform/json.h"

#include <nlohmann/json.hpp>

namespace vant {
namespace {

/// Builds values straight from the parser's events, so that depth is limited before any recursion.
class Builder : public nlohmann::json::json_sax_t {
public:
    Json result;
    std::string problem;

    bool null() override { return add({}); }
    bool boolean(bool value) override { return add(value); }
    bool number_integer(int64_t value) override { return add(value); }
    // The parser reports whole numbers without a minus sign here. 9223372036854775807 still fits
    // and stays an integer, while one more than that becomes a double.
    bool number_unsigned(uint64_t value) override {
        return std::in_range<int64_t>(value) ? add(int64_t(value)) : add(double(value));
    }
    bool number_float(double value, const std::string&) override { return add(value); }
    bool string(std::string& value) override { return add(std::move(value)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(size_t) override { return open(); }
    bool start_array(size_t) override { return open(); }
    // Adds the field with a null value, which the next `add` fills in. A repeated name is kept
    // twice, and look-ups find the first.
    bool key(std::string& name) override {
        open_.back().fields.emplace_back(std::move(name), Json());
        return true;
    }
    bool end_object() override { return close(Json::record(std::move(open_.back().fields))); }
    bool end_array() override { return close(Json::list(std::move(open_.back().items))); }
    bool parse_error(size_t, const std::string&, const nlohmann::json::exception& failure) override {
        problem = failure.what();
        return false;
    }

private:
    static constexpr size_t kDeepestNesting = 64;

    struct Container {
        Json::List items;
        Json::Fields fields;
    };

    // A container without fields is taken for a list. That holds because `key` comes before any
    // value of an object. In {"a":[1]}, 1 goes to the items of the inner container, and closing
    // that fills field "a" of the outer one.
    bool add(Json value) {
        if (open_.empty()) {
            result = std::move(value);
        } else if (open_.back().fields.empty()) {
            open_.back().items.push_back(std::move(value));
        } else {
            open_.back().fields.back().second = std::move(value);
        }
        return true;
    }
    bool open() {
        open_.emplace_back();
        // 64 open containers are accepted. The 65th sets the problem, and the false returned for
        // it stops the parser.
        if (open_.size() > kDeepestNesting) problem = "nested too deep";
        return problem.empty();
    }
    bool close(Json value) {
        open_.pop_back();
        return add(std::move(value));
    }

    std::vector<Container> open_;
};

template <class T>
std::string scalarText(const T& value) {
    // Bytes that are not valid UTF-8 are written as the replacement character. By default the
    // library would throw.
    return nlohmann::json(value).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

template <class T, class Variant>
std::optional<T> valueIfHeld(const Variant& variant) {
    const T* value = std::get_if<T>(&variant);
    return value ? std::optional(*value) : std::nullopt;
}

}  // namespace

Json Json::list(List items) {
    Json json;
    json.value_ = std::move(items);
    return json;
}

Json Json::record(Fields fields) {
    Json json;
    json.value_ = std::move(fields);
    return json;
}

std::optional<Json> Json::parse(std::string_view text, std::string* problem) {
    Builder builder;
    if (nlohmann::json::sax_parse(text, &builder)) return std::move(builder.result);
    if (problem) *problem = builder.problem;
    return std::nullopt;
}

// `items` and `fields` are empty unless the value is of that kind, so at most one of the loops
// adds anything.
std::string Json::text() const {
    std::string members;
    const auto append = [&](const std::string& member) { members += (members.empty() ? "" : ",") + member; };
    for (const Json& item : items()) append(item.text());
    for (const auto& [name, value] : fields()) append(scalarText(name) + ':' + value.text());

    if (isList()) return '[' + members + ']';
    if (isRecord()) return '{' + members + '}';
    if (const auto value = asBool()) return scalarText(*value);
    // Has to come before `asNumber`, which accepts integers too and would turn 2 into 2.0.
    if (const auto value = asInt64()) return scalarText(*value);
    if (const auto value = asNumber()) return scalarText(*value);
    if (const auto value = asString()) return scalarText(*value);
    return "null";
}

std::optional<bool> Json::asBool() const { return valueIfHeld<bool>(value_); }

// A number outside the range of int, such as 3000000000, gives nothing instead of being cut down.
std::optional<int> Json::asInt() const {
    const std::optional<int64_t> wide = asInt64();
    return wide && std::in_range<int>(*wide) ? std::optional(int(*wide)) : std::nullopt;
}

std::optional<int64_t> Json::asInt64() const { return valueIfHeld<int64_t>(value_); }

std::optional<double> Json::asNumber() const {
    const std::optional<int64_t> whole = asInt64();
    return whole ? double(*whole) : valueIfHeld<double>(value_);
}

std::optional<std::string> Json::asString() const { return valueIfHeld<std::string>(value_); }

// The static list lets this return a reference for values that are no list.
const Json::List& Json::items() const {
    static const List none;
    return isList() ? std::get<List>(value_) : none;
}

const Json::Fields& Json::fields() const {
    static const Fields none;
    return isRecord() ? std::get<Fields>(value_) : none;
}

const Json& Json::operator[](std::string_view field) const {
    static const Json missing;
    for (const auto& [name, value] : fields()) {
        if (name == field) return value;
    }
    return missing;
}

}  // namespace vant
