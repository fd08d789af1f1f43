#pragma once

#include <functional>
#include <type_traits>
#include <vector>

#include "platform/scene/guard.h"
#include "platform/scene/ref.h"

namespace vant {

/// A list of listeners, called in the order they were added. A listener may leave out the event's arguments.
///
///     button.clicked.add(door, &Door::open);
///     button.clicked.add(board, &Board::show, "welcome");       // with arguments of its own
///     button.clicked.add([lamp = Ref(lamp)] { lamp->enabled = false; });
template <class... Args>
class Event {
public:
    /// Stays for as long as the event does.
    template <class Listener>
    void add(Listener listener) {
        entries_.push_back({{}, false, adapt(std::move(listener))});
    }

    /// Calls a method of `owner`, or any other listener, until `owner` is destroyed or removed.
    template <class Owner, class Listener, class... Bound>
    void add(Owner& owner, Listener listener, Bound... bound) requires std::derived_from<Owner, Referent> {
        if constexpr (std::is_member_function_pointer_v<Listener>) {
            addOwned(owner, adapt(std::bind_front(listener, &owner, std::move(bound)...)));
        } else {
            static_assert(sizeof...(Bound) == 0, "a lambda captures what it needs");
            addOwned(owner, adapt(std::move(listener)));
        }
    }
    template <class Owner, class Listener, class... Bound>
    void add(Ref<Owner> owner, Listener listener, Bound... bound) {
        add(*owner, std::move(listener), std::move(bound)...);
    }

    /// Removes every listener that was added with this owner.
    void remove(const Referent& owner) {
        std::erase_if(entries_, [&](const Entry& entry) { return entry.owner.get() == &owner; });
    }
    void clear() { entries_.clear(); }
    bool empty() const { return entries_.empty(); }

    /// Listeners added or removed meanwhile count from the next call on. One that fails does not stop the others.
    void operator()(Args... args) {
        std::erase_if(entries_, [](const Entry& entry) { return entry.isOrphaned(); });
        for (const Entry& entry : std::vector(entries_)) {
            if (!entry.isOrphaned()) guarded(entry.culprit, [&] { entry.call(args...); });
        }
    }

private:
    struct Entry {
        Ref<const Referent> owner;
        bool owned = false;
        std::function<void(Args...)> call;
        const Component* culprit = nullptr;

        bool isOrphaned() const { return owned && !owner; }
    };

    template <class Listener>
    static std::function<void(Args...)> adapt(Listener listener) {
        if constexpr (std::is_invocable_v<Listener&, Args...>) {
            return listener;
        } else {
            return [listener](Args...) mutable { listener(); };
        }
    }

    template <class Owner>
    void addOwned(Owner& owner, std::function<void(Args...)> call) {
        entries_.push_back({&owner, true, std::move(call)});
        if constexpr (std::is_base_of_v<Component, Owner>) entries_.back().culprit = &owner;
    }

    std::vector<Entry> entries_;
};

}  // namespace vant
