/*
 * Manages the towers that stand on a figure's bricks and the spare bricks shown beside it. Cannons
 * are kept in a list whose first entry is the main one, and an attack module takes precedence over
 * them as the attacker. Adding a tower subscribes it to the figure's own events and to game-wide
 * ones, and removing a cannon takes its subscriptions away before it is destroyed.
 */
#include "engine/tween/Motion.h"
#include "game/board/Utils.h"
#include "game/figures/BrickFigure.h"
#include "game/figures/Figure.h"
#include "game/flow/EventsManager.h"
#include "game/towers/Cannon.h"
#include "game/towers/TeslaModule.h"

namespace game {

Ref<Cannon> Figure::Cannon() const {
    return _cannons.empty() ? nullptr : _cannons.front();
}

Ref<AttackModule> Figure::CurrentAttacker() const {
    return _attackModule ? _attackModule : Ref<AttackModule>(Cannon());
}

int Figure::BrickIndexOf(Ref<AttackModule> tower) const {
    const auto brick = std::ranges::find(bricks, tower, [](const Ref<BrickFigure>& each) { return each->cannon; });
    // The check for null matters: a bare brick has no cannon either, so a search for null would
    // find that brick instead of giving -1.
    return tower && brick != bricks.end() ? static_cast<int>(brick - bricks.begin()) : -1;
}

// Falls back to brick 0 after logging, so the result is never negative.
int Figure::CurrentAttackerBrickID() const {
    const int index = BrickIndexOf(CurrentAttacker());
    if (index < 0) log::Error("Brick of attacker not fonud");
    return std::max(index, 0);
}

Vec2i Figure::CannonIndex() const {
    return Utils::ToIndex(GetBrick(BrickIndexOf(Cannon()))->GetObject().Position());
}

// Below the highest level the first cannon is left out: of three cannons, two are returned. At the
// highest level all three are. A cannon without a brick is logged and skipped.
std::vector<CanonData> Figure::GetAdditionalCannons() const {
    std::vector<CanonData> extras;
    // At the highest level the main cannon is gone.
    for (std::size_t index = LEVEL < MaxLevel ? 1 : 0; index < _cannons.size(); ++index) {
        const Ref<game::Cannon>& cannon = _cannons[index];
        if (const int brickId = BrickIndexOf(cannon); brickId >= 0) {
            extras.push_back({.BrickID = brickId, .Level = cannon->Level()});
        } else {
            log::Error("Couldn't find {} brick. Make sure cannon is assigned to brick", cannon->GetObject().name);
        }
    }
    return extras;
}

void Figure::AddCannon(Ref<game::Cannon> cannon) {
    _cannons.push_back(cannon);
    InitCannons(cannon);
    // The special cells are applied only at a drop, and none may follow before the wave.
    if (_hasSpecialCell) OnSpecialCell(_cellType);
}

// The cannon is the owner of its own subscriptions, which lets RemoveCannon drop them by owner. A
// new game-wide subscription here needs its counterpart there.
void Figure::InitCannons(Ref<game::Cannon> cannon) {
    cannon->figure = this;
    EventsManager::OnWaveStart.Add(cannon, &game::Cannon::OffShowActivation);
    EventsManager::OnAddFigureToTable.Add(cannon, &game::Cannon::OffMergeInfo);
    EventsManager::OnAddFigureToGrid.Add(cannon, &game::Cannon::OffMergeInfo);
    EventsManager::OnFigureLevelUp.Add(cannon, &game::Cannon::OffMergeInfo);

    OnGrid.Add(cannon, &game::Cannon::OnGrid);
    OnGrid.Add(cannon, &game::Cannon::OffMergeInfo);
    OnDragStarted.Add(this, &Figure::OnDrag);
    OnPlacedToTable.Add(cannon, &game::Cannon::OnTable);
    OnPlacedToTable.Add(this, &EventsManager::FireOnAddFigureToTable);
    OnDragStarted.Add(cannon, &game::Cannon::OffShowActivation);
    if (ID == SingleCellID) OnGrid.Add(this, &Figure::SetScale);
}

void Figure::RemoveCannon(Ref<game::Cannon> cannon) {
    // If this was the first cannon, the next one in the list becomes the main one.
    std::erase(_cannons, cannon);
    OnGrid.RemoveOwner(cannon);
    OnDragStarted.Remove(this, &Figure::OnDrag);
    OnDragStarted.RemoveOwner(cannon);
    OnPlacedToTable.RemoveOwner(cannon);

    EventsManager::OnWaveStart.Remove(cannon, &game::Cannon::OffShowActivation);
    EventsManager::OnAddFigureToTable.Remove(cannon, &game::Cannon::OffMergeInfo);
    EventsManager::OnAddFigureToGrid.Remove(cannon, &game::Cannon::OffMergeInfo);
    EventsManager::OnFigureLevelUp.Remove(cannon, &game::Cannon::OffMergeInfo);
    // Comes last, so that the events above no longer hold the cannon when it is destroyed.
    cannon->GetObject().Destroy();
}

void Figure::SetModule(Ref<AttackModule> module, Ref<BrickFigure> brick) {
    _attackModule = module;
    brick->SetModule(module);
    // Only a Tesla module is wired to the events here; other types are just stored and handed to
    // the brick.
    if (module->Type() == AttackModuleType::Tesla) InitTesla(module.As<TeslaModule>());
}

void Figure::InitTesla(Ref<TeslaModule> tesla) {
    tesla->SetFigure(this);
    EventsManager::OnWaveStart.Add(tesla, &TeslaModule::OffShowActivation);
    OnGrid.Add(tesla, &TeslaModule::OnGrid);
    OnDragStarted.Add(this, &Figure::OnDrag);
    OnPlacedToTable.Add(tesla, &TeslaModule::OnTable);
    OnDragStarted.Add(tesla, &TeslaModule::OffShowActivation);
}

// The ring is found by its position among the children, so reordering them would scale another
// object.
void Figure::SetScale() {
    tween::Scale(GetObject(), 1.0f, 0.2f);
    // The range ring, which the table shrank so that it kept its true size during the drag.
    tween::Scale(GetObject().Child(0).Child(3), 1.0f, 0.2f);
}

void Figure::AddBorderBricks() {
    const auto bare = std::ranges::find_if(bricks, [](const Ref<BrickFigure>& brick) { return !brick->cannon; });
    if (bare == bricks.end()) return;

    const auto placeOf = [](const Ref<BrickFigure>& brick) { return brick->GetObject().LocalPosition(); };
    const auto localX = [&](const Ref<BrickFigure>& brick) { return placeOf(brick).x; };
    // Each call goes one step further out. With bricks from x 0 to 2, the first call adds copies
    // at -2 and 4, the second at -4 and 6. The copies are kept out of bricks, so the ends are
    // measured on the figure itself each time.
    const Vec3 outwards = Right * 2.0f * static_cast<float>(++_prevAddInd);
    for (const Vec3& place : {placeOf(std::ranges::min(bricks, {}, localX)) - outwards,
                              placeOf(std::ranges::max(bricks, {}, localX)) + outwards}) {
        const Ref<BrickFigure> copy = (*bare)->bareCopy.Instantiate({.parent = GetObject()});
        copy->GetObject().SetLocalPosition(place);
        _toRemove.push_back(copy);
    }
}

void Figure::RemoveAdded() {
    for (const Ref<BrickFigure>& copy : _toRemove) copy->GetObject().Destroy();
    _toRemove.clear();
    // Without this reset the next copies would start further out and leave a gap beside the
    // figure.
    _prevAddInd = 0;
}

}  // namespace game
