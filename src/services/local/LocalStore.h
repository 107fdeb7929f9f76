#pragma once

#include "services/local/LocalService.h"
#include "services/store/IStore.h"

namespace services {

/// A store that takes no money: whatever is registered and in its catalogue is sold at once.
class LocalStore : public LocalService, public IStore {
public:
    /// How a real store may let the game down.
    struct Conditions {
        bool absent = false;  ///< Counts when it is created.
        float delay = 0;      ///< Unscaled seconds that each answer takes.
        bool failsToStart = false;
        bool cancelsPurchases = false;
    };

    /// For tests to set once the world exists.
    static Conditions conditions;

    std::vector<StoreProduct> catalogue;

    void Initialize(Ref<IStoreListener> listener, std::vector<ShopItem> products) override;
    void InitiatePurchase(const std::string& productId) override;

private:
    void OnCreate() override { TakeOffice(Current, conditions.absent); }
    void Sell(const std::string& productId);

    Ref<IStoreListener> _listener;
    std::vector<ShopItem> _registered;
    int _sales = 0;
};

}  // namespace services
