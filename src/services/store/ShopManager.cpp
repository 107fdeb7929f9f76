/*
 * Hands the shop's products to the store in `IStore::Current`, passes purchases on to it and turns
 * a completed one into an analytics report. `Start` has to come first: the store answers it with
 * `OnInitialized`, which fills `_storeController`, and until then `Buy` ends in
 * `OnPurchaseFailed`. Failures noticed here take the same two handlers as those the store reports,
 * and both just log a warning.
 */
#include "services/store/ShopManager.h"

#include <nlohmann/json.hpp>

#include "services/suite/PelkoAnalytics.h"

namespace services {

void ShopManager::Start() {
    std::vector<ShopItem> products;
    for (const auto& [kind, item] : _shopItemsList) {
        // If a kind is listed twice, the map keeps the later item, while the store is still sent
        // both.
        _shopItemMap[kind] = item;
        products.push_back(item);
    }
    // Without a store no controller ever arrives, so later calls of `Buy` fail too.
    if (!IStore::Current) return OnInitializeFailed("PurchasingUnavailable");
    IStore::Current->Initialize(this, std::move(products));
}

void ShopManager::Buy(const std::string& productId) {
    if (!_storeController) return OnPurchaseFailed(productId, "the store is not ready");
    _storeController->InitiatePurchase(productId);
}

IStoreListener::ProcessingResult ShopManager::ProcessPurchase(const StoreProduct& product,
                                                              const std::string& transactionId) {
    PelkoAnalytics::InAppPurchase({
        .purchaseName = product.title + " Bought",
        .spent = {.type = product.currencyCode, .amount = product.price},
        .received = {.name = "Received a Pack of:", .type = product.currencyCode, .amount = 1500},
        .purchaseLocation = "store_money_tab",
        .productID = product.id,
        .transactionID = transactionId,
        .additionalData = AdditionalData()
                              .Set("ProductID", product.id)
                              .Set("ProductName", product.title)
                              .Set("ProductDescription", product.description)
                              .Set("Cost", product.price)
                              .Set("CurrencyCode", product.currencyCode),
        .receiptStatus = PelkoAnalytics::ReceiptStatus::Success,
        .isTestPurchase = false,
    });
    return ProcessingResult::Complete;
}

void ShopManager::OnInitializeFailed(std::string_view reason) {
    log::Warning("The store did not start: {}", reason);
}

void ShopManager::OnPurchaseFailed(const std::string& productId, std::string_view reason) {
    log::Warning("The purchase of {} failed: {}", productId, reason);
}

}  // namespace services
