#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <vector>

namespace vant {

/// Thrown by following an empty Ref. The frame loop catches it, logs it and goes on.
struct EmptyReference : std::logic_error {
    EmptyReference() : std::logic_error("followed an empty reference") {}
};

/// Anything that a Ref can point at.
class Referent {
public:
    Referent(const Referent&) = delete;
    Referent& operator=(const Referent&) = delete;

protected:
    Referent();
    ~Referent() { emptyReferences(); }

    void emptyReferences();

private:
    template <class T>
    friend class Ref;

    [[noreturn]] static void throwEmpty();

    /// Each referent borrows a slot. The slot's number changes when it is handed back, which empties its Refs.
    static inline std::vector<uint32_t> generations_;
    static inline std::vector<uint32_t> freeSlots_;
    uint32_t slot_ = 0;
    uint32_t generation_ = 0;
};

/// A reference to an object or component that reads as empty once its target is destroyed.
/// It is as cheap to copy as a pointer, and T need only be declared where a Ref is stored.
template <class T>
class Ref {
public:
    constexpr Ref() = default;
    constexpr Ref(std::nullptr_t) {}

    template <class U>
    requires std::convertible_to<U*, T*> Ref(U* target) : target_(target) {
        if (!target) return;
        const Referent& referent = *target;
        slot_ = referent.slot_;
        generation_ = referent.generation_;
    }
    template <class U>
    requires std::convertible_to<U*, T*> Ref(U& target) : Ref(&target) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : Ref(other.get()) {}

    /// Null when empty.
    T* get() const { return target_ && Referent::generations_[slot_] == generation_ ? target_ : nullptr; }
    explicit operator bool() const { return get() != nullptr; }

    T* operator->() const {
        T* target = get();
        if (!target) Referent::throwEmpty();
        return target;
    }
    T& operator*() const { return *operator->(); }

    /// The target as a derived class; empty when it is not one.
    template <class U>
    Ref<U> as() const {
        return dynamic_cast<U*>(get());
    }

    bool operator==(const Ref& other) const { return get() == other.get(); }

private:
    T* target_ = nullptr;
    uint32_t slot_ = 0;
    uint32_t generation_ = 0;
};

// Ref(lamp) is what a lambda should capture, so that it cannot outlive what it uses.
template <class T>
requires std::derived_from<T, Referent> Ref(T&)
->Ref<T>;
template <class T>
Ref(T*) -> Ref<T>;

/// A list of references, as scenes fill in and look-ups return.
template <class T>
using Refs = std::vector<Ref<T>>;

}  // namespace vant
