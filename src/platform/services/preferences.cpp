/*
 * Keeps named values in a map that is filled from a JSON file when the store is made. Reading and
 * setting touch only the map, and setting also notes whether anything really changed. The file is
 * written between scenes, when focus is lost, on quitting or on request, and only if there was a
 * change.
 */
#include "platform/preferences.h"

#include <cfloat>

#include "platform/json.h"
#include "platform/log.h"
#include "platform/storage.h"
#include "platform/world.h"

namespace vant::prefs {
namespace {

constexpr char kFileName[] = "preferences.json";

/// A value's type is told by its JSON form: 2 is an integer and 2.0 a float. Values of any other form are kept as they
/// are and read as the fallback.
class Store : public System {
public:
    Store() {
        storage::load(kFileName, [this](const std::string& text) {
            const Json stored = Json::parse(text).value_or(Json());
            values_.insert(stored.fields().begin(), stored.fields().end());
            // Anything but a record is reported as unreadable, and the store then starts out
            // empty.
            return stored.isRecord();
        });
    }

    void run(Phase phase) override {
        if (phase == Phase::BetweenScenes || phase == Phase::FocusLost || phase == Phase::Quit) save();
    }

    const Json& get(std::string_view key) const {
        static const Json missing;
        const auto found = values_.find(key);
        return found == values_.end() ? missing : found->second;
    }
    void set(std::string_view key, Json value) {
        // Comparing the JSON text tells 2 from 2.0 as well, and setting an equal value causes no
        // write. It must come before the value is moved away.
        changed_ |= get(key).text() != value.text();
        values_[std::string(key)] = std::move(value);
    }
    void remove(std::string_view key) { changed_ |= values_.erase(std::string(key)) > 0; }
    void removeAll() { changed_ |= !std::exchange(values_, {}).empty(); }
    void save() {
        // The flag stays set when the write fails, so the next occasion tries again.
        if (changed_) changed_ = !storage::write(kFileName, Json::record({values_.begin(), values_.end()}).text());
    }

private:
    std::map<std::string, Json, std::less<>> values_;
    bool changed_ = false;
};

Store& store() { return world().system<Store>(); }

}  // namespace

bool has(std::string_view key) { return !store().get(key).isNull(); }

int getInt(std::string_view key, int fallback) { return store().get(key).asInt().value_or(fallback); }

float getFloat(std::string_view key, float fallback) {
    const Json& value = store().get(key);
    const std::optional<double> number = value.asNumber();
    // `asNumber` takes integers too, so they are ruled out separately. A stored 1e300 is too large
    // for a float and gives the fallback.
    return number && !value.asInt64() && std::abs(*number) <= FLT_MAX ? float(*number) : fallback;
}

std::string getString(std::string_view key, std::string_view fallback) {
    return store().get(key).asString().value_or(std::string(fallback));
}

void setInt(std::string_view key, int value) { store().set(key, value); }

void setFloat(std::string_view key, float value) {
    // JSON has no form for infinity or NaN. They would be written as null and be gone after the
    // next load.
    if (!std::isfinite(value)) return logWarning("Preference '{}' cannot be set to {}", key, value);
    store().set(key, double(value));
}

void setString(std::string_view key, std::string_view value) { store().set(key, std::string(value)); }

void remove(std::string_view key) { store().remove(key); }

void removeAll() { store().removeAll(); }

void save() { store().save(); }

}  // namespace vant::prefs
