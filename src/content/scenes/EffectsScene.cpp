/*
 * Sets up two scene objects: one that holds the particle templates with their merged variants, and
 * one on which the damage popups' controller and pool sit together and which both use as parent.
 */
#include "content/scenes/GameSceneParts.h"
#include "content/templates/EffectTemplates.h"
#include "game/effects/TextPopupController.h"
#include "game/effects/TextPopupPool.h"

namespace content {

void BuildEffects(GameSceneParts& /*parts*/) {
    auto& effects = Object::Create("ParticleInstances").Add<ParticleInstances>();
    effects._particleInfos = EffectTemplates();
    effects.mergeParticles = MergeEffectTemplates();

    Object& popups = Object::Create("TextPopups");
    popups.Add<TextPopupController>().Parent = popups;
    auto& pool = popups.Add<TextPopupPool>();
    pool.Types = {PopupType::Damage, PopupType::CritDamage};
    // Each type pushes one prefab, so both lists share an index: 0 is Damage, 1 is CritDamage.
    for (const PopupType type : pool.Types) pool.Prefabs.push_back(PopupTemplate(type));
    pool.PreSpawnCount = {{PopupType::Damage, 4}};
    pool.Parent = popups;
}

}  // namespace content
