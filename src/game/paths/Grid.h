#pragma once

#include <stdexcept>
#include <vector>

#include "services/Prelude.h"

namespace game {

/// One value per cell, stored row by row. A cell outside it throws.
template <class T>
class Grid {
public:
    Grid() = default;
    explicit Grid(Vec2i size, const T& value = {}) : _size(size), _values(size.x * size.y, value) {}

    bool Contains(Vec2i cell) const { return cell.x >= 0 && cell.y >= 0 && cell.x < _size.x && cell.y < _size.y; }
    T& operator[](Vec2i cell) { return _values[IndexOf(cell)]; }
    const T& operator[](Vec2i cell) const { return _values[IndexOf(cell)]; }

    auto begin() { return _values.begin(); }
    auto end() { return _values.end(); }

private:
    /// Apart, so that indexing stays small enough to inline in the route search.
    [[noreturn, gnu::noinline]] static void ThrowOutside() {
        throw std::out_of_range("The cell lies outside the grid");
    }

    int IndexOf(Vec2i cell) const {
        if (!Contains(cell)) ThrowOutside();
        return cell.y * _size.x + cell.x;
    }

    Vec2i _size{0};
    std::vector<T> _values;
};

}  // namespace game
