#pragma once

#include <utility>
#include <vector>

#include "services/Prelude.h"

namespace game {

/// A group of obstacles that a rewarded video clears.
struct ObstacleRvInfo {
    std::vector<Vec2i> obstacles;
    int rvIconIndex = 0;  ///< Which of them carries the video icon.
};

/// One obstacle of such a group. A tap on it offers the video.
class ObstacleRV : public Component {
public:
    Ref<Object> rvIcon;

    /// Puts a whole group on the board. The caller recomputes the routes.
    static void CreateGroup(const Template<ObstacleRV>& member, const ObstacleRvInfo& group, int index);

    void Initialize(const std::vector<Vec2i>& obs, int i, bool isCenterPoint);
    /// Identifies the group.
    int Index() const { return index; }
    std::pair<int, int> GetMinMaxXAxis() const { return RangeOn(0); }
    std::pair<int, int> GetMinMaxYAxis() const { return RangeOn(1); }
    void CalculateIconPos();
    void Destroy() { GetObject().Destroy(); }

private:
    void OnPointerDown() override;
    void OnPointerUp() override;
    std::pair<int, int> RangeOn(int axis) const;

    bool isSelected = false;
    std::vector<Vec2i> obstacleGroup;
    int index = 0;
};

}  // namespace game
