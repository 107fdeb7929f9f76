#pragma once

#include "services/pools/TempList.h"

namespace services {

/// A fixed number of items, at first default values, on borrowed storage, which goes back at `Dispose` or the end of
/// its scope. An index out of range throws.
template <class T>
class TempArray {
public:
    static constexpr bool IsReadOnly = false;
    static constexpr bool IsFixedSize = true;
    static constexpr bool IsSynchronized = false;

    TempArray() = default;
    explicit TempArray(int size) {
        if (size <= 0) return;
        _array = SpareStorage<T>::Take();
        _array.resize(size);
    }
    TempArray(TempArray&&) noexcept = default;
    TempArray& operator=(TempArray&&) noexcept = default;
    ~TempArray() { Dispose(); }
    void Dispose() { SpareStorage<T>::GiveBack(_array); }

    static constexpr bool ImplementsIDisposable() {
        return requires(T item) {
            item.Dispose();
        }
        || requires(T item) {
            item->Dispose();
        };
    }
    /// Disposes the items first, if they can be.
    void NestedDispose() {
        for ([[maybe_unused]] T& item : _array) {
            if constexpr (requires { item.Dispose(); }) {
                item.Dispose();
            } else if constexpr (ImplementsIDisposable()) {
                if (item) item->Dispose();
            }
        }
        Dispose();
    }

    int Count() const { return static_cast<int>(_array.size()); }
    int Length() const { return Count(); }
    T& operator[](int index) { return _array.at(index); }
    const T& operator[](int index) const { return _array.at(index); }
    auto begin() const { return _array.begin(); }
    auto end() const { return _array.end(); }
    std::span<T> Raw() { return _array; }
    TempArray& SyncRoot() { return *this; }

    void Swap(int i, int j) { std::swap(_array.at(i), _array.at(j)); }
    /// Back to default values; the count stays.
    void Clear() { std::ranges::fill(_array, T{}); }
    bool Contains(const T& item) const { return IndexSearches::IndexOf(item, _array) >= 0; }
    void CopyTo(std::span<T> array, int index) const {
        if (index < 0 || index + Count() > std::ssize(array)) throw std::out_of_range("TempArray::CopyTo");
        std::ranges::copy(_array, array.begin() + index);
    }
    TempArray Clone() const {
        TempArray clone(Count());
        CopyTo(clone.Raw(), 0);
        return clone;
    }

    // The untyped members of a list, of which a fixed size allows only some.

    std::any GetAny(int index) const { return _array.at(index); }
    /// Throws `std::bad_any_cast` for a value that is no `T`.
    void SetAny(int index, const std::any& value) { _array.at(index) = std::any_cast<T>(value); }
    int IndexOfAny(const std::any& value) const {
        const T* item = std::any_cast<T>(&value);
        return item ? IndexSearches::IndexOf(*item, _array) : -1;
    }
    bool ContainsAny(const std::any& value) const { return IndexOfAny(value) >= 0; }
    int AddAny(const std::any&) { return -1; }
    void InsertAny(int, const std::any&) {}
    void RemoveAny(const std::any&) {}
    void RemoveAt(int) {}

private:
    std::vector<T> _array;
};

}  // namespace services
