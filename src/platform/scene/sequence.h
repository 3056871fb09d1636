#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <utility>

namespace nuvi {

namespace detail {
struct PromiseBase {
    struct BackToCaller {
        bool await_ready() noexcept { return false; }
        template <class Promise>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> self) noexcept {
            return self.promise().caller;
        }
        void await_resume() noexcept {}
    };

    std::suspend_always initial_suspend() { return {}; }
    BackToCaller final_suspend() noexcept { return {}; }
    void unhandled_exception() { error = std::current_exception(); }

    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr error;
};

template <class T>
struct Promise : PromiseBase {
    void return_value(T value) { result = std::move(value); }
    T TakeResult() { return std::move(*result); }
    std::optional<T> result;
};

template <>
struct Promise<void> : PromiseBase {
    void return_void() {}
    void TakeResult() {}
};
}  // namespace detail

/// A coroutine with a result. It does nothing until it is started (`Component::Start`) or awaited.
/// Take parameters by value, and write none as a capturing lambda.
template <class T>
class [[nodiscard]] Task {
public:
    struct promise_type : detail::Promise<T> {
        Task get_return_object() { return Task{std::coroutine_handle<promise_type>::from_promise(*this)}; }
    };

    Task() = default;
    Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Task& operator=(Task other) noexcept {
        std::swap(handle_, other.handle_);
        return *this;
    }
    ~Task() {
        if (handle_) handle_.destroy();
    }

    bool await_ready() const { return handle_.done(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) {
        handle_.promise().caller = caller;
        return handle_;
    }
    T await_resume() {
        if (handle_.promise().error) std::rethrow_exception(handle_.promise().error);
        return handle_.promise().TakeResult();
    }

private:
    friend class Scheduler;
    explicit Task(std::coroutine_handle<promise_type> handle) : handle_(handle) {}

    std::coroutine_handle<promise_type> handle_;
};

/// A timed sequence.
using Sequence = Task<void>;

/// Names a started sequence. `SequenceId{}` names none.
enum class SequenceId : uint64_t {};

/// Something to `co_await` in a sequence.
struct [[nodiscard]] Wait {
    enum class Point { Frame, FixedStep, EndOfFrame };

    Point point = Point::Frame;
    float seconds = 0;
    bool realTime = false;

    bool await_ready() const { return false; }
    void await_suspend(std::coroutine_handle<> waiter) const;
    void await_resume() const {}
};

/// Game time. A wait of zero lasts one frame, also while the time scale is 0.
inline Wait Seconds(float seconds) { return {.seconds = seconds}; }
inline Wait RealSeconds(float seconds) { return {.seconds = seconds, .realTime = true}; }
inline Wait NextFrame() { return {}; }
inline Wait NextFixedStep() { return {.point = Wait::Point::FixedStep}; }
inline Wait EndOfFrame() { return {.point = Wait::Point::EndOfFrame}; }

}  // namespace nuvi
