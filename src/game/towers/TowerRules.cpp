/*
 * Holds the effects and rules that towers share; the functions keep no state of their own and only
 * start tweens or map a value.
 */
#include "game/towers/TowerRules.h"

#include "engine/render/MaterialTweens.h"
#include "engine/tween/Motion.h"
#include "game/figures/Figure.h"
#include "game/levels/LevelInfo.h"

namespace game {

void ShowBoost(bool boosted, std::span<const Ref<Object>> models, std::span<const Ref<Object>> effects) {
    for (const Ref<Object>& effect : effects) {
        // A fade-out that is still running would switch off a boost that follows it at once.
        tween::Kill(effect);
        if (boosted) {
            effect->SetActive(true);
            tween::Scale(effect, 1.0f, 0.2f);
        } else {
            // Switched off only once it has shrunk, so the shrinking can be seen.
            tween::Scale(effect, 0.0f, 0.3f).OnComplete(effect, [effect] { effect->SetActive(false); });
        }
    }
    for (const Ref<Object>& model : models) tween::Scale(model, boosted ? 1.3f : 1.0f, 0.2f);
}

void FadeTowerRing(const std::shared_ptr<Material>& material, bool visible) {
    // Visible means an alpha of about 0.64, so the ring stays translucent.
    tween::MaterialFade(material, visible ? 164.0f / 255.0f : 0.0f, 0.3f);
}

void DropOntoBrick(Object& tower, float height, const Curve& ease) {
    // Positions are local, so the tower must already be the brick's child. A height of 2.5 makes
    // it fall from 5 to 2.5.
    tower.SetLocalPosition(Up * 5.0f);
    tween::LocalMove(tower, Up * height, 0.2f).SetEase(ease);
}

BulletType HeavyBulletType(const Figure& figure) {
    switch (figure.CellType()) {
        case CellType::Fire: return BulletType::fire;
        case CellType::Poison: return BulletType::poison;
        default: return BulletType::usual;
    }
}

}  // namespace game
