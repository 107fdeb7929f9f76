#pragma once

#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"
#include "services/Prelude.h"

namespace game {

/// Answers a tap on a button that cannot be used: `shaken` wobbles, with a falling note.
class Refusal : public UiComponent, public IPointerHandler {
public:
    Ref<Object> shaken;

    void HandlePointerClick(const PointerEvent&) override;

private:
    void Update() override;
    void OnDisable() override;

    float _secondsLeft = 0;
};

}  // namespace game
