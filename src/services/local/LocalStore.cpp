/*
 * Answers start and purchase requests after the set delay. `Initialize` has to come first: it
 * stores the listener that `Sell` reports to and the products that may be sold, and without a
 * listener a purchase ends silently.
 */
#include "services/local/LocalStore.h"

#include "engine/core/StaticReset.h"

namespace services {

LocalStore::Conditions LocalStore::conditions;

namespace {

const StaticReset reset(LocalStore::conditions);

}  // namespace

void LocalStore::Initialize(Ref<IStoreListener> listener, std::vector<ShopItem> products) {
    _listener = listener;
    _registered = std::move(products);
    Later(conditions.delay, this, [this, listener] {
        if (!listener) return;
        conditions.failsToStart ? listener->OnInitializeFailed("PurchasingUnavailable")
                                : listener->OnInitialized(*this);
    });
}

void LocalStore::InitiatePurchase(const std::string& productId) {
    Later(conditions.delay, this, [this, productId] { Sell(productId); });
}

void LocalStore::Sell(const std::string& productId) {
    if (!_listener) return;
    const auto product = std::ranges::find(catalogue, productId, &StoreProduct::id);
    if (product == catalogue.end() || std::ranges::count(_registered, productId, &ShopItem::Id) == 0) {
        return _listener->OnPurchaseFailed(productId, "ProductUnavailable");
    }
    // Comes after the check for availability, so an unknown product fails as unavailable even
    // while purchases are being cancelled.
    if (conditions.cancelsPurchases) return _listener->OnPurchaseFailed(productId, "UserCancelled");
    // The counter tells apart sales within one second, such as "local-1000-1" and "local-1000-2".
    _listener->ProcessPurchase(*product, fmt::format("local-{:.0f}-{}", Time::Utc(), ++_sales));
}

}  // namespace services
