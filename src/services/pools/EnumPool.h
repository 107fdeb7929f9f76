#pragma once

#include "services/pools/ObjectsPool.h"
#include "services/utils/IndexSearches.h"

namespace services::PoolSystem {

/// A pool keyed by the enumeration `V`, which can create objects ahead of need.
template <class T, class V>
class EnumPool : public ObjectsPool<T> {
public:
    using ObjectsPool<T>::Get;
    using ObjectsPool<T>::Add;

    struct ToSpawn {
        V Type{};
        int Count = 0;
    };

    std::vector<V> Types;  ///< The kind of each of the `Prefabs`.
    std::vector<ToSpawn> PreSpawnCount;
    Ref<Object> Parent;  ///< Of the objects that are created ahead.

    Ref<T> Get(V type) { return ObjectsPool<T>::Get(KeyOf(type)); }
    void Add(Ref<T> particle, V type) { ObjectsPool<T>::Add(particle, KeyOf(type)); }

protected:
    int GetKey(int index) const override { return index; }

    void OnStart() override {
        ObjectsPool<T>::OnStart();
        this->StartRoutine(PreSpawn());
    }

private:
    static constexpr int SpawnsPerStep = 550;

    int KeyOf(V type) const { return IndexSearches::IndexOf(type, Types); }

    Routine PreSpawn() {
        int spawned = 0;
        for (const ToSpawn& entry : PreSpawnCount) {
            const int key = KeyOf(entry.Type);
            this->ValidateCount(key, true);
            for (int i = 0; i < entry.Count; ++i) {
                const Ref<T> obj = this->Create(key);
                obj->GetObject().SetParent(Parent);
                Add(obj, key);
                if (++spawned % SpawnsPerStep == 0) co_await NextStep();
            }
        }
    }
};

}  // namespace services::PoolSystem
