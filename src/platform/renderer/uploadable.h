#pragma once

#include <cstdint>
#include <memory>

namespace vant {

/// Data of which the graphics device keeps a copy. That copy follows its changes and goes when it does.
class Uploadable {
public:
    Uploadable() = default;
    Uploadable(const Uploadable&) {}
    Uploadable& operator=(const Uploadable&) {
        ++revision_;
        return *this;
    }

    /// A number that is different after each change.
    uint32_t revision() const { return revision_; }
    /// Lives as long as this object and is shared with no other, not even a copy.
    const std::shared_ptr<const void>& identity() const { return identity_; }

protected:
    ~Uploadable() = default;

    void countChange() { ++revision_; }

private:
    std::shared_ptr<const void> identity_ = std::make_shared<char>();
    uint32_t revision_ = 1;
};

}  // namespace vant
