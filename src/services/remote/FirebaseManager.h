#pragma once

#include <string>
#include <variant>
#include <vector>

#include "services/Prelude.h"

namespace services {

enum class ManualVersion { Control, A, B, C, D };

/// One key of the remote configuration with a typed value.
struct DefaultData {
    std::string Key;
    std::variant<std::string, int, bool, double> Value;
};

/// The remote configuration: switches that can change without a new version of the game.
class FirebaseManager : public Component {
public:
    static inline Ref<FirebaseManager> Instance;

    std::vector<DefaultData> Defaults;  ///< What holds until remote values have arrived.
    ManualVersion manualVersion = ManualVersion::Control;

    bool GetBool(std::string_view key, bool fallback) const;

private:
    void OnCreate() override;
};

}  // namespace services
