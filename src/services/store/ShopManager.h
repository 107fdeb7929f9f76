#pragma once

#include <map>

#include "services/store/IStore.h"
#include "services/utils/GenericInfo.h"

namespace services {

/// Any number that tells the shop's items apart.
enum class ShopItemType : int {};

/// Registers the shop's products with the store, starts purchases and reports the completed ones. A purchase grants
/// nothing in the game, which is why no screen offers one.
class ShopManager : public Component, public IStoreListener {
public:
    std::vector<GenericInfo<ShopItemType, ShopItem>> _shopItemsList;

    void Buy(const std::string& productId);
    void StarterPack() {}
    void BattlePack() {}

    void OnInitialized(IStore& controller) override { _storeController = &controller; }
    void OnInitializeFailed(std::string_view reason) override;
    ProcessingResult ProcessPurchase(const StoreProduct& product, const std::string& transactionId) override;
    void OnPurchaseFailed(const std::string& productId, std::string_view reason) override;

private:
    void Start() override;

    std::map<ShopItemType, ShopItem> _shopItemMap;
    Ref<IStore> _storeController;
};

}  // namespace services
