/*
 * Merges one figure into another: the figure that runs Merge is used up and its target gains a
 * level. Further cannons move to bare bricks of the target first, then the target levels up, and
 * only then is the source taken off the grid and destroyed. At the top level the main cannon is
 * replaced through the cannon choice panel instead of being raised.
 */
#include "game/boosters/BoostersManager.h"
#include "game/effects/ParticleManager.h"
#include "game/figures/BrickFigure.h"
#include "game/figures/Figure.h"
#include "game/flow/EventsManager.h"
#include "game/paths/MyPath.h"
#include "game/table/TableSensor.h"
#include "game/table/UIImageLayoutConfigurer.h"
#include "game/towers/Cannon.h"
#include "game/ui/ChooseCannonPanelUI.h"
#include "services/haptics/HapticManager.h"
#include "services/sound/Sounds.h"

namespace game {
namespace {

/// The preferred brick if it is bare, else the first bare one, else none.
Ref<BrickFigure> BareBrick(const Figure& figure, int preferred) {
    // Trying the same index first keeps a carried cannon on its old brick position when that is
    // free.
    if (!figure.GetBrick(preferred)->AttackModule()) return figure.GetBrick(preferred);
    for (const Ref<BrickFigure>& brick : figure.bricks) {
        if (!brick->AttackModule()) return brick;
    }
    return nullptr;
}

}  // namespace

void Figure::Merge(Ref<Figure> mergableFigure) {
    Figure& target = *mergableFigure;
    Sounds::Play(SoundTypes::BlockMerge, VolumeLevels::Silent);
    HapticManager::PlayHaptic(HapticStrength::Medium);
    MyPath::TryCreatePath(true);
    // From here on Press, Update and MyOnMouseUp ignore this figure.
    _isDestroyed = true;
    PlayMergeEffects(target);

    // This merge brings a target of the same level to MaxLevel, so further cannons are not carried
    // over and go with this figure.
    if (LEVEL == MaxLevel - 1) {
        EventsManager::FireOnLevel5Cannon();
    } else {
        CarryCannonsTo(target);
    }
    target.LevelUp();

    Unregister();
    for (const Ref<game::Cannon>& cannon : target._cannons) cannon->OffMergeInfo();
    // The brick moves run on the bricks' own objects, so they are stopped separately from the
    // figure's tween, and both before Destroy.
    StopBrickTweens();
    // A figure on the board still remembers its last slot, which may hold another by now.
    if (target.IsOnTable && target._tableSensor) target._tableSensor->BlockOutline(target.LEVEL > 1);
    if (_tableSensor && _tableSensor->IsEmpty) _tableSensor->BlockOutline(false);
    tween::Kill(GetObject());
    GetObject().Destroy();
    UIImageLayoutConfigurer::Instance->ConfigureAll();
}

void Figure::PlayMergeEffects(Figure& target) const {
    Object& parent = target.GetObject().Child(0);
    for (const Ref<game::Cannon>& cannon : target._cannons) {
        ParticleManager::PlayMerge(cannon->GetObject().Position() + Up, ID - 1, parent);
    }
    for (const Ref<game::Cannon>& cannon : target._cannons) {
        ParticleManager::PlayCannonMerge(ParticleType::Merge2, cannon->GetObject().Position() + Vec3(1), parent);
    }
}

void Figure::CarryCannonsTo(Figure& target) const {
    for (int index = 0; index < BricksCount(); ++index) {
        const Ref<game::Cannon> extra = GetBrick(index)->Cannon();
        // The cannon that Cannon() returns stays behind. A further one of level 2 arrives as level
        // 3, or is lost when the target has no bare brick.
        if (!extra || extra == Cannon()) continue;
        if (const Ref<BrickFigure> brick = BareBrick(target, index)) {
            BoostersManager::instance->SpawnCannon(target, brick, false)->SetLevel(extra->Level() + 1);
        }
    }
}

void Figure::LevelUp() {
    ++LEVEL;
    if (LEVEL < MaxLevel) {
        for (const Ref<game::Cannon>& cannon : _cannons) cannon->SetLevel(LEVEL);
    } else {
        // at(0) throws if the figure has no cannon. The brick is looked up while this cannon still
        // stands on it, so the removal comes last.
        const Ref<game::Cannon> mainCannon = _cannons.at(0);
        ChooseCannonPanelUI::Instance->SpawnNewCannon(this, GetBrick(BrickIndexOf(mainCannon)));
        RemoveCannon(mainCannon);
    }
    EventsManager::FireOnFigureLevelUp();
    OnUpgraded.Invoke();
}

}  // namespace game
