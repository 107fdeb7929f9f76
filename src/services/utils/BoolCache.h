#pragma once

#include <utility>

namespace services {

/// A value and whether it has been set: something captured once, or pending until it is dealt with.
template <class T>
struct BoolCache {
    T Value{};
    bool HasValue = false;

    explicit operator bool() const { return HasValue; }
    /// Also while nothing is set.
    operator const T&() const requires(!std::is_same_v<T, bool>) { return Value; }

    void Init(T value) {
        Value = std::move(value);
        HasValue = true;
    }

    /// An empty reference or pointer does not count as set.
    void InitWithValidation(T value) {
        Init(std::move(value));
        if constexpr (requires { Value.operator->(); } || std::is_pointer_v<T>) HasValue = static_cast<bool>(Value);
    }

    template <class Predicate>
    void InitWithValidation(T value, Predicate isValid) {
        Value = std::move(value);
        HasValue = isValid(Value);
    }

    void Reset() { *this = {}; }
};

}  // namespace services
