#pragma once

#include "services/Prelude.h"

namespace game {

/// One skin of the world. Its objects are active only on the levels that use it; any of them may be left empty.
struct EnvironmentInfo {
    Ref<Object> BG;
    Ref<Object> Ambient;
    Ref<Object> Ground;
    std::shared_ptr<Material> BricksMaterial;
    std::shared_ptr<Material> BricksMaterialBlack;
    std::vector<Ref<Object>> Table;
};

namespace Scripts {

/// Things of which there is one for each skin.
template <class T>
struct EnvironmentInfo {
    std::vector<T> Info;

    operator const std::vector<T>&() const { return Info; }
};

}  // namespace Scripts

}  // namespace game
