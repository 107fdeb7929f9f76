/*
 * Builds groups of obstacles that share an index and lets a tap on one member clear its whole
 * group after a rewarded video. Pressing selects the obstacle, releasing asks for the video, and
 * both callbacks drop the selection.
 */
#include "game/paths/ObstacleRV.h"

#include "game/board/Utils.h"
#include "game/paths/MyPath.h"
#include "game/ui/GamePlayPanelUI.h"
#include "services/ads/AdsContainer.h"

namespace game {

void ObstacleRV::CreateGroup(const Template<ObstacleRV>& member, const ObstacleRvInfo& group, int index) {
    if (group.obstacles.empty()) return;
    std::vector<Ref<ObstacleRV>> members;
    for (const Vec2i& cell : group.obstacles) {
        // Taken before the push, so the size is the index of the current cell. An icon index
        // outside the group leaves the group without an icon.
        const bool carriesIcon = std::ssize(members) == group.rvIconIndex;
        members.push_back(member.Instantiate({.position = Utils::PathToWorldPoint(cell)}));
        members.back()->Initialize(group.obstacles, index, carriesIcon);
    }
    MyPath::AddObstacleRV(group.obstacles, std::move(members));
}

void ObstacleRV::Initialize(const std::vector<Vec2i>& obs, int i, bool isCenterPoint) {
    obstacleGroup = obs;
    index = i;
    rvIcon->SetActive(isCenterPoint);
    if (isCenterPoint) CalculateIconPos();
}

std::pair<int, int> ObstacleRV::RangeOn(int axis) const {
    // Starts from the first cell, so the group must not be empty.
    std::pair range(obstacleGroup.at(0)[axis], obstacleGroup.at(0)[axis]);
    for (const Vec2i& cell : obstacleGroup) {
        range = {std::min(range.first, cell[axis]), std::max(range.second, cell[axis])};
    }
    return range;
}

void ObstacleRV::CalculateIconPos() {
    // For columns 2 to 3 the shift is 1, half of the two world units between cells; for 2 to 4 it
    // is 0.
    const auto [minX, maxX] = GetMinMaxXAxis();
    const auto [minY, maxY] = GetMinMaxYAxis();
    // Over an even number of cells the icon sits between the middle two.
    rvIcon->SetLocalPosition(rvIcon->LocalPosition() + Vec3((maxX - minX) % 2, 0, (maxY - minY) % 2));
    rvIcon->SetLocalEuler({90, minX == maxX ? 90 : 0, 0});
}

void ObstacleRV::OnPointerDown() {
    if (!GamePlayPanelUI::IsPointerOverUIObject()) isSelected = true;
}

void ObstacleRV::OnPointerUp() {
    if (!isSelected) return;
    const auto clearGroup = [this] {
        MyPath::RemoveObstacleRV(index);
        isSelected = false;
    };
    const auto deselect = [this] { isSelected = false; };
    AdsContainer::Instance->ShowRewarded(this, "LockedGridRV", clearGroup, deselect, AdsContainer::GetRvData());
}

}  // namespace game
