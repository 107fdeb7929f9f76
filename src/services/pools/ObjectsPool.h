#pragma once

#include <map>
#include <vector>

#include "services/pools/AbstractPool.h"
#include "services/utils/RandomPicks.h"

namespace services::PoolSystem {

using PoolRandomHelper = RandomPicks;

/// A pool of objects from several templates. An object goes back under the key it was taken with, which is its
/// template's position; an unknown key throws `std::out_of_range`.
template <class T>
class ObjectsPool : public AbstractPool<T> {
public:
    using AbstractPool<T>::Get;
    using AbstractPool<T>::Add;

    std::vector<Template<T>> Prefabs;

    Ref<T> Get(int type) override {
        ValidateCount(type, false);
        const auto list = _cache.find(type);
        if (list == _cache.end()) return nullptr;
        return this->Validate(list->second) ? this->Pull(list->second) : Create(type);
    }

    Ref<T> GetRandom() override {
        std::vector<int> types;
        for (const auto& entry : _cache) types.push_back(entry.first);
        return Get(PoolRandomHelper::Random(types));
    }

    void Add(Ref<T> obj, int type) override {
        ValidateCount(type, true);
        if (const auto list = _cache.find(type); list != _cache.end()) this->Push(list->second, obj);
    }

    /// The number of keys; 0 until the pool has started.
    int MaxKey() const { return static_cast<int>(_cache.size()); }

protected:
    std::string ErrorText() const override { return "Not allowed"; }
    /// When true, a return or a take under an unknown key does nothing instead of throwing.
    virtual bool SupressNotContainsKeyAdd() const { return false; }
    virtual bool SupressNotContainsKeyGet() const { return false; }
    virtual int StartKey() const { return 0; }

    /// Runs once: now, or at the first take or return if that comes earlier.
    void Start() override {
        if (std::exchange(_started, true)) return;
        for (int i = 0; i < std::ssize(Prefabs); ++i) _cache.try_emplace(GetKey(i));
        OnStart();
    }

    virtual int GetKey(int index) const { return index + StartKey(); }
    virtual void OnStart() {}
    virtual Ref<T> Create(int type) { return Prefabs.at(type - GetKey(0)).Instantiate(); }

    void ValidateCount(int type, bool add) {
        Start();
        if (_cache.contains(type) || (add ? SupressNotContainsKeyAdd() : SupressNotContainsKeyGet())) return;
        throw std::out_of_range(fmt::format("{} is not in the prefabs", type));
    }

    const std::vector<Template<T>>& ObjectPrefabs() const { return Prefabs; }

private:
    std::map<int, typename AbstractPool<T>::FreeList> _cache;
    bool _started = false;
};

}  // namespace services::PoolSystem
