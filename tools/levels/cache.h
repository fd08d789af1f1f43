#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <ranges>
#include <string>

namespace vant::levels {

/// A fingerprint of values, by their bytes. They must have no padding.
class Digest {
public:
    template <class... T>
    Digest& add(const T&... values) {
        (addOne(values), ...);
        return *this;
    }
    uint64_t value() const { return state_; }

private:
    template <class T>
    void addOne(const T& value) {
        if constexpr (std::ranges::contiguous_range<T>) {
            addOne(value.size());
            addBytes(value.data(), value.size() * sizeof *value.data());
        } else {
            addBytes(&value, sizeof value);
        }
    }
    void addBytes(const void* data, size_t count);

    uint64_t state_ = 0xcbf29ce484222325;
};

/// Keeps slow results in a folder that several builds may use at the same time.
class Cache {
public:
    /// `recipe` stands for the code that makes the results, so that those of other code are not taken.
    Cache(std::filesystem::path folder, Digest recipe);

    /// What was stored for these inputs, or else what `make` gives, which is then stored.
    std::string get(Digest inputs, const std::function<std::string()>& make) const;

private:
    std::filesystem::path folder_;
    Digest recipe_;
};

/// A reader never sees half of it.
void writeWhole(const std::filesystem::path& path, std::string_view bytes);

}  // namespace vant::levels
