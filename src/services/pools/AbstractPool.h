#pragma once

#include <deque>
#include <stdexcept>

#include "services/pools/IPool.h"

namespace services::PoolSystem {

/// Keeps objects that are needed briefly and often. `Get` hands one out active; `Add` takes it back and deactivates it.
/// Each kind of pool offers some of the operations, and the others throw `std::logic_error`.
template <class T>
class AbstractPool : public Component, public IPool {
public:
    virtual Ref<T> Get() { throw std::logic_error(ErrorText()); }
    virtual Ref<T> Get(int /*type*/) { throw std::logic_error(Forgotten); }
    virtual Ref<T> Get(Ref<T> /*type*/) { throw std::logic_error(Forgotten); }
    virtual Ref<T> GetRandom() { throw std::logic_error(Forgotten); }
    virtual void Add(Ref<T> /*obj*/) { throw std::logic_error(Forgotten); }
    virtual void Add(Ref<T> /*obj*/, int /*type*/) { throw std::logic_error(Forgotten); }

protected:
    /// First in, first out.
    using FreeList = std::deque<Ref<T>>;

    virtual std::string ErrorText() const { return Forgotten; }

    /// Whether there is an object to pull. One that was destroyed while it waited is dropped.
    static bool Validate(FreeList& list) {
        while (!list.empty() && !list.front()) list.pop_front();
        return !list.empty();
    }

    virtual Ref<T> Pull(FreeList& list) {
        const Ref<T> obj = list.at(0);
        list.pop_front();
        obj->GetObject().SetActive(true);
        return obj;
    }

    /// An object that is returned twice is listed once, so that it never has two users.
    static void Push(FreeList& list, Ref<T> obj) {
        if (!obj->GetObject().IsActiveSelf() && std::find(list.begin(), list.end(), obj) != list.end()) return;
        obj->GetObject().SetActive(false);
        list.push_back(obj);
    }

private:
    static constexpr const char* Forgotten = "Forgot to implement";

    Ref<Component> GetAny() final { return Get(); }
    Ref<Component> GetAny(int type) final { return Get(type); }
    Ref<Component> GetAny(Ref<Component> type) final { return Get(type.As<T>()); }
    Ref<Component> GetAnyRandom() final { return GetRandom(); }
    void AddAny(Ref<Component> obj) final { Add(obj.As<T>()); }
    void AddAny(Ref<Component> obj, int type) final { Add(obj.As<T>(), type); }
};

/// Lets a scene hold a list of lists.
template <class T>
struct ListKeeper {
    T Keeper{};
};

}  // namespace services::PoolSystem
