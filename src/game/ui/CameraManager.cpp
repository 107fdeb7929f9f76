/*
 * Selects the level's pair of cameras by priority and shifts the table to suit. Levels 1 and 2
 * have pairs of their own and return early; later levels keep the priorities they came with unless
 * the grid is large.
 */
#include "game/ui/CameraManager.h"

#include "engine/camera/VirtualCamera.h"
#include "game/flow/LevelData.h"
#include "game/levels/EnemySpawner.h"

namespace game {
namespace {

constexpr int Used = 20;
constexpr int Unused = 5;
/// Centres the slots on the levels that have no next-figure holder beside them.
constexpr float EarlyTableX = -2.37f;

}  // namespace

void CameraManager::OnCreate() {
    Instance = this;
    const int level = LevelData::Level();
    const Vec3 tablePlace = table->Position();
    if (level == 1) return UseOnly(preparation_lv1, gameplay_lv1);
    if (level == 2) {
        UseOnly(preparation_lv2, gameplay_lv2);
        return table->SetPosition({EarlyTableX, tablePlace.y, -17.04f});
    }
    // Done before the size check, because Camera12x15 moves the table on from wherever it stands.
    if (level == 3) table->SetPosition({EarlyTableX, tablePlace.y, tablePlace.z});
    const Vec2 size = Spawner->GetLevel(Spawner->IndexOfLevel(level)).GridSize;
    // A 10 by 12 grid still keeps the normal views; 11 by 12 or 10 by 13 takes the large ones.
    if (size.x > 10 || size.y > 12) Camera12x15();
    Level2PreparationCamera->SetActive(false);
    Level1PreparationCamera->SetActive(false);
}

void CameraManager::UseOnly(Ref<VirtualCamera> preparationView, Ref<VirtualCamera> battleView) {
    for (const auto& view : {preperation, gameplay, preperation12x14, gameplay12x14, preparation_lv1, gameplay_lv1,
                             preparation_lv2, gameplay_lv2}) {
        view->priority = view == preparationView || view == battleView ? Used : Unused;
    }
}

void CameraManager::Camera12x15() {
    preperation->priority = gameplay->priority = Unused;
    preperation12x14->priority = gameplay12x14->priority = Used;
    // The shift is relative, so a second call would move the table another 3.2 units.
    table->SetPosition(table->Position() - Forward * 3.2f);
}

Ref<VirtualCamera> CameraManager::PreparationView() const {
    const std::array views{preperation, preperation12x14, preparation_lv1, preparation_lv2};
    // On a tie the earlier view in the array wins. The array is never empty, so the result can be
    // dereferenced.
    return *std::ranges::max_element(views, {}, [](const Ref<VirtualCamera>& view) { return view->priority; });
}

}  // namespace game
