#include "game/ui/LookAtCameraEnemy.h"

#include "game/flow/GameManager.h"

namespace game {

void LookAtCameraEnemy::Update() {
    Object& object = GetObject();
    Ref<Object> root = object;
    while (root->Parent()) root = root->Parent();
    object.Child(0).SetLocalRotation(root->Rotation() * Euler(0, 180, 0));
    object.Child(1).SetLocalPosition(GameManager::Instance->_enemiesCameraLookOffsetPosition);
    object.SetForward(Up + GameManager::Instance->_enemiesCameraLookOffset, Forward);
    _shadow->SetRotation(NoRotation);
}

}  // namespace game
