#pragma once

#include "services/Prelude.h"

namespace game {

/// Counts what the player obtains during one level.
class PelkoEvents : public Component {
public:
    static inline Ref<PelkoEvents> Instance;

    int RvBlocks() const { return _rvBlocks; }
    int PurchasedBlocks() const { return _purchasedBlocks; }

private:
    void OnCreate() override;
    void OnPurchasedBlock() { ++_purchasedBlocks; }
    void OnGotRvBlock() { ++_rvBlocks; }

    int _rvBlocks = 0;
    int _purchasedBlocks = 0;
};

}  // namespace game
