#pragma once

#include "services/Prelude.h"

namespace services::PoolSystem {

/// A pool whose element type the caller does not know. An argument of another type than the pool's arrives empty, and
/// a result that is no `U` is returned empty.
class IPool {
public:
    virtual ~IPool() = default;

    template <class U>
    Ref<U> Get() {
        return GetAny().As<U>();
    }
    template <class U>
    Ref<U> Get(int type) {
        return GetAny(type).As<U>();
    }
    template <class U>
    Ref<U> Get(Ref<U> type) {
        return GetAny(Ref<Component>(type)).As<U>();
    }
    template <class U>
    Ref<U> GetRandom() {
        return GetAnyRandom().As<U>();
    }
    template <class U>
    void Add(Ref<U> obj) {
        AddAny(obj);
    }
    template <class U>
    void Add(Ref<U> obj, int type) {
        AddAny(obj, type);
    }

private:
    virtual Ref<Component> GetAny() = 0;
    virtual Ref<Component> GetAny(int type) = 0;
    virtual Ref<Component> GetAny(Ref<Component> type) = 0;
    virtual Ref<Component> GetAnyRandom() = 0;
    virtual void AddAny(Ref<Component> obj) = 0;
    virtual void AddAny(Ref<Component> obj, int type) = 0;
};

}  // namespace services::PoolSystem
