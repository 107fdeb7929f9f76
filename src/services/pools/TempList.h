/*
 * Lends vectors to short-lived lists, so that repeated work on one element type reuses capacity
 * that has already grown. A `TempList` takes a spare vector when it is constructed and hands it
 * back emptied through `Dispose`, which the destructor also calls. Members that take a `std::any`
 * value check it through `As` before they touch the list. The spares are shared by all lists of
 * the same `T` without a lock, so those lists belong on one thread.
 */
#pragma once

#include <algorithm>
#include <any>
#include <functional>
#include <optional>
#include <ranges>
#include <span>
#include <stdexcept>
#include <utility>
#include <vector>

#include "services/utils/IndexSearches.h"

namespace services {

/// Storage that was given back, with the capacity it grew to, for the next temporary collection of the same type.
template <class T>
class SpareStorage {
public:
    /// Always empty.
    static std::vector<T> Take() {
        if (_spare.empty()) return {};
        std::vector<T> storage = std::move(_spare.back());
        _spare.pop_back();
        return storage;
    }

    /// Leaves `storage` without any.
    static void GiveBack(std::vector<T>& storage) {
        // Clearing destroys the items but keeps the capacity, which is what the next list gains
        // from.
        storage.clear();
        // A vector that never grew is not kept. The exchange leaves the owner an empty vector, so
        // a second `Dispose` in a row adds nothing to the spares.
        if (storage.capacity() > 0) _spare.push_back(std::exchange(storage, {}));
    }

private:
    static inline std::vector<std::vector<T>> _spare;
};

/// A list for the length of one operation, on borrowed storage, which goes back at `Dispose` or the end of its scope.
/// An index out of range throws. The members that take a `std::any` pass over a value that is no `T`.
template <class T>
class TempList {
public:
    static constexpr bool IsReadOnly = false;
    static constexpr bool IsFixedSize = false;
    static constexpr bool IsSynchronized = false;

    TempList() = default;
    // The vector moves with its capacity, so the source has nothing left to give back when it is
    // destroyed.
    TempList(TempList&&) noexcept = default;
    TempList& operator=(TempList&&) noexcept = default;
    ~TempList() { Dispose(); }
    void Dispose() { SpareStorage<T>::GiveBack(_list); }

    int Count() const { return static_cast<int>(_list.size()); }
    T& operator[](int index) { return _list.at(index); }
    const T& operator[](int index) const { return _list.at(index); }
    auto begin() { return _list.begin(); }
    auto end() { return _list.end(); }
    auto begin() const { return _list.begin(); }
    auto end() const { return _list.end(); }
    TempList& SyncRoot() { return *this; }

    void Add(T item) { _list.push_back(std::move(item)); }
    template <class Range>
    void AddRange(Range&& where) {
        // `item` is passed as an lvalue, so each element is copied and the source keeps its own,
        // even when the range was given as an rvalue.
        for (auto&& item : where) Add(item);
    }
    void Insert(int index, T item) {
        // An index equal to `Count()` appends: with 3 items, 3 is accepted and 4 throws.
        if (index < 0 || index > Count()) throw std::out_of_range("TempList::Insert");
        _list.insert(begin() + index, std::move(item));
    }
    bool Remove(const T& item) {
        const int index = IndexOf(item);
        if (index >= 0) RemoveAt(index);
        return index >= 0;
    }
    void RemoveAt(int index) {
        if (index < 0 || index >= Count()) throw std::out_of_range("TempList::RemoveAt");
        _list.erase(begin() + index);
    }
    void Clear() { _list.clear(); }

    int IndexOf(const T& item) const { return IndexSearches::IndexOf(item, _list); }
    bool Contains(const T& item) const { return IndexOf(item) >= 0; }
    void AddToList(std::vector<T>& cells) const { cells.insert(cells.end(), begin(), end()); }
    // The callback gets the list's own vector, not a copy, so its changes there are changes to
    // this list.
    void ReferenceList(const std::function<void(std::vector<T>&)>& toReference) {
        if (toReference) toReference(_list);
    }
    void CopyTo(std::span<T> array, int arrayIndex) const {
        // Checked before the copy, so a refused call writes nothing. With 3 items and a span of 5,
        // index 2 fits because 2 + 3 = 5, and index 3 throws.
        if (arrayIndex < 0 || arrayIndex + Count() > std::ssize(array)) throw std::out_of_range("TempList::CopyTo");
        std::ranges::copy(_list, array.begin() + arrayIndex);
    }

    /// The new item's index, or -1.
    int AddAny(const std::any& value) {
        InsertAny(Count(), value);
        return As(value) ? Count() - 1 : -1;
    }
    void InsertAny(int index, const std::any& value) {
        if (As(value)) Insert(index, *As(value));
    }
    void RemoveAny(const std::any& value) {
        if (As(value)) Remove(*As(value));
    }
    void SetAny(int index, const std::any& value) {
        if (As(value)) _list.at(index) = *As(value);
    }
    std::any GetAny(int index) const { return _list.at(index); }
    int IndexOfAny(const std::any& value) const { return As(value) ? IndexOf(*As(value)) : -1; }
    bool ContainsAny(const std::any& value) const { return IndexOfAny(value) >= 0; }
    /// `array` holds a `std::span<T>`.
    void CopyToAny(const std::any& array, int index) const {
        if (const auto* typed = std::any_cast<std::span<T>>(&array)) CopyTo(*typed, index);
    }

private:
    // Null unless the value holds exactly a `T`. Nothing is converted: a list of `double` passes
    // over an `int`.
    static const T* As(const std::any& value) { return std::any_cast<T>(&value); }

    std::vector<T> _list = SpareStorage<T>::Take();
};

struct TempListHelper {
    template <class Range>
    static auto Create(Range&& from) {
        TempList<std::ranges::range_value_t<Range>> list;
        list.AddRange(from);
        return list;
    }

    // `T` is deduced from `array` alone, so `target` may be anything that converts to it, such as
    // a literal for a list of strings.
    template <class T>
    static int IndexOf(const std::type_identity_t<T>& target, const TempList<T>& array) {
        return array.IndexOf(target);
    }
};

}  // namespace services
