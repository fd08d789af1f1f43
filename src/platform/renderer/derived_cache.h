#pragma once

#include <unordered_map>
#include <utility>

#include "platform/renderer/uploadable.h"

namespace vant::rendering {

/// Keeps something that is made from a mesh or a texture, for as long as that exists.
template <class Derived>
class DerivedCache {
public:
    /// Calls `make` on it first if it is new or the original has changed.
    template <class Make>
    Derived& of(const Uploadable& original, Make make) {
        Entry& entry = entries_[original.identity().get()];
        if (entry.revision != original.revision()) {
            entry.original = original.identity();
            make(entry.derived);
            entry.revision = original.revision();
        }
        return entry.derived;
    }

    void dropOrphans() {
        std::erase_if(entries_, [](const auto& entry) { return entry.second.original.expired(); });
    }

private:
    struct Entry {
        /// Also keeps the key's address from being used again.
        std::weak_ptr<const void> original;
        uint32_t revision = 0;
        Derived derived;
    };

    std::unordered_map<const void*, Entry> entries_;
};

}  // namespace vant::rendering
