/*
 * Keeps its values on one intrusive list: each links itself in when constructed, so a single
 * ResetAll call puts all of them back to their initial values.
 */
#pragma once

#include <utility>

namespace nuvi {

class PerRunBase {
public:
    PerRunBase(const PerRunBase&) = delete;
    static void ResetAll() {
        for (PerRunBase* value = first_; value; value = value->next_) value->Reset();
    }

protected:
    PerRunBase() : next_(std::exchange(first_, this)) {}
    // Nothing is unlinked here, so a value must live for as long as ResetAll may be called.
    ~PerRunBase() = default;
    virtual void Reset() = 0;

private:
    // Set before any constructor runs, so statics in different source files may register in any
    // order.
    static inline PerRunBase* first_ = nullptr;
    PerRunBase* next_;
};

/// Class-wide state that every run starts afresh. Only for statics: `static inline PerRun<int> Coins{0};`
template <class T>
class PerRun final : PerRunBase {
public:
    PerRun() : initial_(), value_() {}
    explicit PerRun(T initial) : initial_(initial), value_(std::move(initial)) {}

    PerRun& operator=(T value) {
        value_ = std::move(value);
        return *this;
    }
    // Written out because the const `initial_` rules out a generated one. Only the current value
    // is copied.
    PerRun& operator=(const PerRun& other) { return *this = other.value_; }
    operator T&() { return value_; }
    T& operator*() { return value_; }
    T* operator->() { return &value_; }

private:
    void Reset() override { value_ = initial_; }

    const T initial_;
    T value_;
};

}  // namespace nuvi
