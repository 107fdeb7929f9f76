#pragma once

#include "game/effects/TextPopup.h"
#include "services/pools/EnumPool.h"

namespace game {

/// The scene's floating texts, by kind.
class TextPopupPool : public PoolSystem::EnumPool<TextPopup, PopupType> {
public:
    static inline Ref<TextPopupPool> Instance;

private:
    void OnCreate() override { Instance = this; }
};

}  // namespace game
