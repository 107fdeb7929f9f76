#include "services/remote/FirebaseManager.h"

namespace services {

void FirebaseManager::OnCreate() {
    if (Instance) return;
    Instance = this;
    GetObject().KeepAcrossScenes();
}

bool FirebaseManager::GetBool(std::string_view key, bool fallback) const {
    const auto entry = std::ranges::find(Defaults, key, &DefaultData::Key);
    return entry == Defaults.end() ? fallback : std::get<bool>(entry->Value);
}

}  // namespace services
