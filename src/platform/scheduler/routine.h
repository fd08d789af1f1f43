#pragma once

#include <coroutine>
#include <exception>
#include <string_view>
#include <type_traits>
#include <utility>

#include "platform/scene/ref.h"

namespace vant {

/// What a suspended routine is waiting for.
struct Wait {
    enum class Kind { NextFrame, Seconds, UnscaledSeconds, Condition, PhysicsStep, EndOfFrame };

    Kind kind = Kind::NextFrame;
    float seconds = 0;
    bool (*isMet)(void* condition) = nullptr;
    void* condition = nullptr;

    bool await_ready() const { return false; }
    void await_suspend(std::coroutine_handle<>) const;
    void await_resume() const {}
};

/// Scaled seconds: the wait never ends while the game is paused.
inline Wait seconds(float duration) { return {Wait::Kind::Seconds, duration}; }
inline Wait unscaledSeconds(float duration) { return {Wait::Kind::UnscaledSeconds, duration}; }
inline Wait nextFrame() { return {Wait::Kind::NextFrame}; }
inline Wait nextPhysicsStep() { return {Wait::Kind::PhysicsStep}; }
/// After this frame has been drawn.
inline Wait endOfFrame() { return {Wait::Kind::EndOfFrame}; }

template <class Condition>
class ConditionWait {
public:
    explicit ConditionWait(Condition condition) : condition_(condition) {}

    bool await_ready() { return bool(condition_()); }
    void await_suspend(std::coroutine_handle<> routine) {
        const auto isMet = [](void* condition) { return bool((*static_cast<Condition*>(condition))()); };
        Wait{Wait::Kind::Condition, 0, isMet, &condition_}.await_suspend(routine);
    }
    void await_resume() const {}

private:
    Condition condition_;
};

/// Goes on at once if the condition holds, and otherwise tests it once a frame.
template <class Condition>
ConditionWait<Condition> until(Condition condition) {
    static_assert(std::is_trivially_destructible_v<Condition>,
                  "GCC 12 destroys the captures of a lambda inside co_await twice: capture by reference");
    return ConditionWait<Condition>(condition);
}

/// A timed sequence. It does nothing until a component starts it or another routine awaits it.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) : handle_(std::exchange(other.handle_, {})) {}
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    // Awaiting a routine runs it as a part of the one that waits, and stopping that one stops both.
    bool await_ready() const { return false; }
    bool await_suspend(Handle caller);
    void await_resume() const;

private:
    friend class RoutineRunner;

    explicit Routine(Handle handle) : handle_(handle) {}

    Handle handle_;
};

struct Routine::promise_type {
    promise_type() = default;
    /// A routine may be started on another component than the one whose method it is, and must not outlive either.
    template <class Self, class... Args>
    requires std::convertible_to<Self, const Referent&> promise_type(Self&& self, Args&...)
        : subject(&static_cast<const Referent&>(self)), hasSubject(true) {}

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() const { return {}; }
    std::suspend_always final_suspend() const noexcept { return {}; }
    void return_void() const {}
    void unhandled_exception() { failure = std::current_exception(); }

    Ref<const Referent> subject;
    bool hasSubject = false;
    Handle awaited;  ///< The routine that this one is waiting for.
    std::exception_ptr failure;
};

/// Names one started routine, to stop it or to wait for its end with co_await.
class RoutineHandle {
public:
    RoutineHandle() = default;

    bool isRunning() const;
    /// Whether it was ever given a routine, running or not.
    explicit operator bool() const { return id_ != 0; }
    auto operator co_await() const {
        return until([self = *this] { return !self.isRunning(); });
    }

private:
    friend class RoutineRunner;

    explicit RoutineHandle(uint64_t id) : id_(id) {}

    uint64_t id_ = 0;
};

}  // namespace vant

template <class Self, class... Parameters>
struct std::coroutine_traits<vant::Routine, Self, Parameters...> {
    static_assert(!((std::is_reference_v<Parameters> || std::is_same_v<Parameters, std::string_view>) || ...),
                  "a routine outlives its caller: take parameters by value, and objects as Ref");
    using promise_type = vant::Routine::promise_type;
};
