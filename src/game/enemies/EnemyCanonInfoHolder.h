#pragma once

#include <vector>

#include "services/Prelude.h"

namespace game {

class EnemyCannon;

/// The level's enemy cannons.
class EnemyCanonInfoHolder : public Component {
public:
    static inline Ref<EnemyCanonInfoHolder> Instance;

    void AddCanon(Ref<EnemyCannon> canon) { _canons.push_back(canon); }
    /// Whether any of them reaches the cell.
    bool CanShoot(Vec2i cell) const;

private:
    void OnCreate() override { Instance = this; }

    std::vector<Ref<EnemyCannon>> _canons;
};

}  // namespace game
