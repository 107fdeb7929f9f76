/*
 * Hands out the object that has waited longest, or a new one from the template when none is
 * waiting.
 */
#pragma once

#include "services/pools/AbstractPool.h"

namespace services::PoolSystem {

/// A pool of objects from one template.
template <class T>
class ObjectPool : public AbstractPool<T> {
public:
    using AbstractPool<T>::Get;
    using AbstractPool<T>::Add;

    Template<T> Prefab;

    // `Validate` has to run first: it drops destroyed objects from the front, which `Pull` then
    // takes unchecked.
    Ref<T> Get() override { return this->Validate(_cache) ? this->Pull(_cache) : Create(); }
    void Add(Ref<T> obj) override { this->Push(_cache, obj); }

protected:
    std::string ErrorText() const override { return "Not allowed"; }
    virtual Ref<T> Create() { return Prefab.Instantiate(); }
    auto& Cache() { return _cache; }

private:
    typename AbstractPool<T>::FreeList _cache;
};

}  // namespace services::PoolSystem
