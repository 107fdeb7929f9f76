#pragma once

#include "services/Prelude.h"
#include "services/remote/DefaultData.h"
#include "services/remote/ManualVersion.h"

namespace services {

/// The switches of one variant.
struct ManualTestData {
    ManualVersion Version = ManualVersion::Control;
    std::string VersionName;  ///< What is stored as the variant; `GetVersion` must map it back to `Version`.
    std::vector<DefaultData> Data;
};

/// Once a variant is stored, makes the remote configuration answer with that variant's switches. It also lets a tester
/// force a variant. Create it before anything that reads a switch.
class ManualTestSwitcher : public Component {
public:
    static inline Ref<ManualTestSwitcher> Instance;

    std::vector<Ref<Object>> ToEnable;  ///< Shown in the QA mode.
    std::vector<ManualTestData> Test;
    std::string CurrentTestName;
    /// A forced variant is about to take the level away.
    Callback<> OnLeavingLevel;

    /// By the beginning of a lower-case text. An unknown one is logged and gives `Control`.
    static ManualVersion GetVersion(std::string_view variantKey);

    /// Applies the stored variant. Only the first call does anything.
    void Init();
    /// Stores the variant and boots into it.
    void EnableVersion(ManualVersion version);
    void ShowEnable();

private:
    void OnCreate() override;
    void Start() override;
    void Apply(ManualVersion version);

    bool _inited = false;
};

}  // namespace services
