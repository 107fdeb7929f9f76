/*
 * Turns a figure by quarter turns, as data and as visible motion. The cell area is turned first
 * and written back to _area, and its radius and offset then tell each brick where to go. Targets
 * of a running turn are kept, so that a further turn can build on them. _rotationAngle is stepped
 * separately and must be up to date before the bricks move.
 */
#include "engine/tween/Motion.h"
#include "game/board/Utils.h"
#include "game/figures/BrickFigure.h"
#include "game/figures/Figure.h"
#include "game/flow/EventsManager.h"
#include "services/sound/Sounds.h"

namespace game {
namespace {

constexpr float TableTurnSeconds = 0.1f;
constexpr float ShortestAnimatedTurn = 0.03f;  // Seconds.

}  // namespace

void Figure::Rotate(float time) {
    if (_type == game::FigureType::hammer) return;
    AnnounceTurn();
    StepRotationAngle();
    // The bricks take this fixed time; the time argument only governs the glide of the whole
    // figure.
    RotateArea(false, TableTurnSeconds);

    // A figure that is turned before the holder takes it has no slot to glide to.
    if (!_tableSensor) return;
    const auto glide = [this, start = GetObject().Position()](float progress) {
        // The start is fixed but the goal is read anew at each step, so the glide follows a goal
        // that shifts.
        GetObject().SetPosition(Lerp(start, GetPositionForRotation(), progress));
    };
    if (time > 0) {
        tween::Float(this, 0, 1, time, glide).SetEase(Ease::Linear).SetTarget(GetObject());
    } else {
        glide(1);
    }
    RefreshSlotLayout();
}

void Figure::AnnounceTurn() const {
    EventsManager::FireonFigureRotate();
    Sounds::Play(SoundTypes::Rotate, VolumeLevels::Medium);
}

void Figure::RotateArea(bool /*immediate*/, float duration) {
    RotateVisually(RotateOnlyArea(true), duration);
}

VersionB::AreaRotationData Figure::RotateAreaTemp(std::span<const Vec2i> target, bool changeCustomPivot) {
    const Vec2i maxRange = GetAreaMax(target);
    const int radius = std::max(maxRange.x, maxRange.y);
    std::vector<Vec2i> turned;
    // Cells (0,0), (0,1), (0,2) have radius 2 and become (0,2), (1,2), (2,2). The smallest y is 2,
    // so the shift below gives (0,0), (1,0), (2,0). The new x is the old y and needs no shift.
    for (const Vec2i& cell : target) turned.emplace_back(cell.y, radius - cell.x);
    const Vec2i minRange = AreaMinRange(turned);
    for (Vec2i& cell : turned) cell.y -= minRange.y;

    if (IsCustomPivot() && changeCustomPivot) {
        Vec2i& pivot = RotationPivot->RotationPivot;
        // The pivot gets the same turn and shift as the cells, or it would drift away from them.
        pivot = Vec2i(pivot.y, radius - pivot.x - minRange.y);
    }
    _rotationCache = std::move(turned);
    // AreaMinRange is the value from before the shift, which RotateVisually needs.
    return {.Radius = radius, .AreaMinRange = minRange, .TempArea = _rotationCache};
}

VersionB::AreaRotationData Figure::RotateOnlyArea(bool changeCustomPivot) {
    VersionB::AreaRotationData turn = RotateAreaTemp(*_area, changeCustomPivot);
    *_area = turn.TempArea;
    CenterSensorParent();
    return turn;
}

void Figure::RotateVisually(const VersionB::AreaRotationData& areaData, float duration) {
    // A turn that interrupts another starts from that one's targets, so quick taps leave no brick between cells.
    std::vector<Vec3> places = _prevRotationPositions;
    if (places.empty()) {
        for (const Ref<BrickFigure>& brick : bricks) places.push_back(brick->GetObject().LocalPosition());
    }
    // Called only after the targets were copied, because it clears them.
    StopBrickTweens();

    // Bricks lie 2 units apart per cell, hence the factor. With radius 2 and a smallest y of 0,
    // mirror is 4: a brick at x 0 goes to z 4, one at x 4 to z 0.
    const float mirror = 2.0f * static_cast<float>(areaData.Radius - areaData.AreaMinRange.y);
    for (std::size_t index = 0; index < bricks.size(); ++index) {
        Object& brick = bricks[index]->GetObject();
        const Vec3 target(places[index].z, places[index].y, mirror - places[index].x);
        if (bricks[index]->HasAdditionalCollider()) brick.SetLocalEuler(Vec3(0, _rotationAngle, 0));

        if (duration < ShortestAnimatedTurn) {
            // Instant turns store neither targets nor tweens, so the next turn starts from the
            // real positions.
            brick.SetLocalPosition(target);
            continue;
        }
        _prevRotationPositions.push_back(target);
        _prevAnimations.push_back(tween::LocalMove(brick, target, duration).SetEase(Ease::Linear));
    }
    // Guards back(), which needs at least one tween.
    if (_prevAnimations.empty()) return;
    // All moves share one duration, so the end of the last one clears the targets for all.
    _prevAnimations.back().OnComplete(this, [this] {
        _prevRotationPositions.clear();
        _prevAnimations.clear();
    });
}

void Figure::StopBrickTweens() {
    for (const Tween& move : _prevAnimations) move.Kill();
    _prevAnimations.clear();
    _prevRotationPositions.clear();
}

Vec2i Figure::GetAreaMax(std::span<const Vec2i> cells) {
    return Utils::AreaMaxRange({cells.begin(), cells.end()});
}

Vec2i Figure::AreaMinRange(std::span<const Vec2i> cells) {
    return Utils::AreaMinRange({cells.begin(), cells.end()});
}

Vec3 Figure::GetAreaOffset(std::span<const Vec2i> cells) {
    return Utils::ToVector3XZ(GetAreaMax(cells));
}

}  // namespace game
