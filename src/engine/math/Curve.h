#pragma once

#include <initializer_list>
#include <vector>

namespace engine {

/// A designer's smooth function of one number, through keys in ascending order. It is flat beyond its ends and never
/// overshoots a key; a curve of two keys is a straight line, and one of none is 0.
class Curve {
public:
    struct Key {
        float time;
        float value;
    };

    Curve() = default;
    Curve(std::initializer_list<Key> keys) : _keys(keys) {}
    explicit Curve(std::vector<Key> keys) : _keys(std::move(keys)) {}

    float Evaluate(float time) const;
    const std::vector<Key>& Keys() const { return _keys; }

private:
    float SlopeAt(std::size_t key) const;

    std::vector<Key> _keys;
};

}  // namespace engine
