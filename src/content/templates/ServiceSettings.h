#pragma once

#include "services/boot/ManualTestSwitcher.h"
#include "services/store/IStore.h"

namespace content {

/// assets/services.json: the boot's time-outs, the remote defaults, each variant's switches and the shop's products.
struct ServiceSettings {
    int waitSeconds = 0;
    bool showPopup = true;
    float loadingSeconds = 0;
    std::vector<DefaultData> defaults;
    std::string testName;
    std::vector<ManualTestData> test;
    std::vector<ShopItem> shopItems;
    std::vector<StoreProduct> catalogue;

    /// Throws `AssetError`.
    static ServiceSettings Load();
};

}  // namespace content
