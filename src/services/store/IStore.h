#pragma once

#include "services/Prelude.h"

namespace services {

enum class ProductType { Consumable, NonConsumable, Subscription };

/// A product as the game asks for it.
struct ShopItem {
    ProductType Type = ProductType::Consumable;
    std::string Id;
};

/// A product as the store describes it to this player.
struct StoreProduct {
    std::string id;
    std::string title;
    std::string description;
    double price = 0;
    std::string currencyCode;  ///< Such as "EUR".
};

class IStore;

/// Hears from the store: on the main thread, and never before the request has returned.
class IStoreListener {
public:
    /// `Complete` lets the store finish the transaction.
    enum class ProcessingResult { Complete, Pending };

    virtual ~IStoreListener() = default;
    virtual void OnInitialized(IStore& controller) = 0;
    virtual void OnInitializeFailed(std::string_view reason) = 0;
    virtual ProcessingResult ProcessPurchase(const StoreProduct& product, const std::string& transactionId) = 0;
    virtual void OnPurchaseFailed(const std::string& productId, std::string_view reason) = 0;
};

/// What the game needs of an in-app purchase service.
class IStore {
public:
    static inline Ref<IStore> Current;

    virtual ~IStore() = default;
    /// Every game scene calls it anew, and the last listener is the one that hears.
    virtual void Initialize(Ref<IStoreListener> listener, std::vector<ShopItem> products) = 0;
    virtual void InitiatePurchase(const std::string& productId) = 0;
};

}  // namespace services
