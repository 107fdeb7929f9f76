#pragma once

#include "services/Prelude.h"

namespace services {

/// What the local services share: the first of a kind outlives scene loads, and answers come in a later step.
class LocalService : public Component {
protected:
    /// Makes this the `current` one. If there is one already, or it is to be absent, it removes itself instead.
    template <class Interface>
    void TakeOffice(Ref<Interface>& current, bool absent) {
        if (current || absent) return GetObject().Destroy();
        current = dynamic_cast<Interface*>(this);
        GetObject().KeepAcrossScenes();
    }

    /// After unscaled seconds. It is no tween, since a restart kills all of those.
    void Later(float seconds, Owner owner, std::function<void()> answer);

private:
    Routine Answer(float seconds, Owner owner, std::function<void()> answer);
};

}  // namespace services
