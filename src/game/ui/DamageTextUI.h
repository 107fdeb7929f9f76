#pragma once

#include "engine/ui/Label.h"
#include "services/Prelude.h"

namespace game {

/// A label that shows the whole part of some damage.
class DamageTextUI : public Component {
public:
    Ref<Label> _text;

    void Initialize(float damage) { _text->text = "-" + std::to_string(static_cast<int>(damage)); }
    void DestroyMe() { GetObject().Destroy(); }
};

}  // namespace game
