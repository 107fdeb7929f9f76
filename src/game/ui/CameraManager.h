#pragma once

#include "services/Prelude.h"

namespace engine {
class VirtualCamera;
}

namespace game {

class EnemySpawner;

/// Chooses, once per scene, which pair of views the level is seen through, and where the table stands.
/// `TutorialManager` switches between the two views of the pair.
class CameraManager : public Component {
public:
    static inline Ref<CameraManager> Instance;

    Ref<VirtualCamera> preperation, gameplay;
    Ref<VirtualCamera> preperation12x14, gameplay12x14;
    Ref<VirtualCamera> preparation_lv1, gameplay_lv1;
    Ref<VirtualCamera> preparation_lv2, gameplay_lv2;
    /// What the switch turns on and off. The first two hold the views of both normal and large boards.
    Ref<Object> PreparationCamera, GameplayCamera;
    Ref<Object> Level1PreparationCamera, Level1GameplayCamera;
    Ref<Object> Level2PreparationCamera, Level2GameplayCamera;
    Ref<Object> table;
    Ref<EnemySpawner> Spawner;

    Ref<Object> Preparation() const { return PreparationCamera; }
    Ref<Object> Gameplay() const { return GameplayCamera; }
    Ref<Object> Level1Preparation() const { return Level1PreparationCamera; }
    Ref<Object> Level1Gameplay() const { return Level1GameplayCamera; }
    Ref<Object> Level2Preparation() const { return Level2PreparationCamera; }
    Ref<Object> Level2Gameplay() const { return Level2GameplayCamera; }

    /// Takes the views for a large board, and moves the table out of its way.
    void Camera12x15();
    /// The view that preparation shows on this level, live or not: the preparation view of highest priority.
    Ref<VirtualCamera> PreparationView() const;

private:
    void OnCreate() override;
    void UseOnly(Ref<VirtualCamera> preparationView, Ref<VirtualCamera> battleView);
};

}  // namespace game
