#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "services/Prelude.h"
#include "services/utils/IndexSearches.h"
#include "services/utils/RandomPicks.h"

namespace engine {
class Graphic;
class SpriteRenderer;
}  // namespace engine

namespace services {

/// Small stateless functions on vectors, colours, numbers and collections, with `Random` and `IndexOf` inherited.
class NewMiscHelper : public RandomPicks, public IndexSearches {
public:
    static Vec3 SetX(Vec3 v, float x) { return {x, v.y, v.z}; }
    static Vec3 SetY(Vec3 v, float y) { return {v.x, y, v.z}; }
    static Vec3 SetZ(Vec3 v, float z) { return {v.x, v.y, z}; }
    static Vec3 SetAllVector(Vec3 v, std::optional<float> x = {}, std::optional<float> y = {},
                             std::optional<float> z = {}) {
        return {x.value_or(v.x), y.value_or(v.y), z.value_or(v.z)};
    }
    static Vec2 SetX(Vec2 v, float x) { return {x, v.y}; }
    static Vec2 SetY(Vec2 v, float y) { return {v.x, y}; }
    static Vec2 XZ(Vec3 v) { return {v.x, v.z}; }

    /// An image or a text.
    static void FadeAlpha(Graphic& image, float alpha);
    static void FadeAlpha(SpriteRenderer& image, float alpha);
    static void FadeAlpha(CanvasGroup& image, float alpha);
    static Color FadeAlpha(Color color, float alpha) { return color.WithAlpha(alpha); }

    /// The smallest int stays as it is.
    static int Abs(int value);
    static float Abs(float value) { return std::abs(value); }
    /// Throws `std::invalid_argument` when the bounds are crossed.
    static int Clamp(int value, int min, int max);
    static float Clamp(float value, float min, float max) { return value < min ? min : std::min(value, max); }
    /// When the bounds are crossed, `min` wins.
    static int Cap(int number, int min, int max) { return std::max(std::min(number, max), min); }
    static float Cap(float number, float min, float max) { return std::max(std::min(number, max), min); }

    /// Anticlockwise about the origin, to the nearest cell.
    static Vec2i RotatePoint(Vec2i pt, float angle);
    /// Uniform over the disc's area.
    static std::vector<Vec2> GetCircleRandomPoints(Vec2 center, float radius, int count);

    /// Every value of an enumeration that has a `NamesOf`, ascending.
    template <class Enum>
    static std::vector<Enum> ToArray(Enum target = {}) {
        std::vector<Enum> values;
        while (values.size() < NamesOf(target).size()) values.push_back(static_cast<Enum>(values.size()));
        return values;
    }

    template <class T>
    static void CopySharedArrayTo(const std::vector<T>& from, std::vector<T>& to, int length) {
        for (int i = 0; i < length; ++i) to.at(i) = from.at(i);
    }

    /// The elements of `first` whose key is neither a key of `second` nor that of an earlier element. Both are read
    /// anew whenever an enumeration of the result begins, and must outlive it.
    template <class First, class Second, class Selector, class Comparer = std::equal_to<>>
    static auto ExceptBy(const First& first, const Second& second, Selector keySelector, Comparer keyComparer = {}) {
        if constexpr (requires { keySelector.operator bool(); } || std::is_pointer_v<Selector>) {
            if (!keySelector) throw std::invalid_argument("keySelector");
        }
        using Item = std::ranges::range_value_t<First>;
        return Reread<std::vector<Item>>([&first, &second, keySelector, keyComparer] {
            std::vector<std::decay_t<std::invoke_result_t<Selector, const Item&>>> seen;
            seen.reserve(std::ranges::size(second));
            for (const Item& item : second) seen.push_back(keySelector(item));
            std::vector<Item> kept;
            for (const Item& item : first) {
                auto key = keySelector(item);
                if (std::ranges::any_of(seen, [&](const auto& other) { return keyComparer(key, other); })) continue;
                seen.push_back(std::move(key));
                kept.push_back(item);
            }
            return kept;
        });
    }

    /// A sequence that is worked out anew each time an enumeration of it begins, as `for` does.
    template <class Items>
    class Reread {
    public:
        explicit Reread(std::function<Items()> read) : _read(std::move(read)) {}
        auto begin() {
            _items = _read();
            return _items.begin();
        }
        auto end() { return _items.end(); }

    private:
        std::function<Items()> _read;
        Items _items;
    };
};

}  // namespace services
