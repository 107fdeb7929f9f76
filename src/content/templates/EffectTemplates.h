#pragma once

#include <vector>

#include "game/effects/ParticleInstances.h"
#include "game/effects/PopupType.h"

namespace game {
class TextPopup;
}

namespace content {

/// One for every `ParticleType`.
std::vector<ParticleInfo> EffectTemplates();
/// By merge number: grander, and in the colour of the level reached.
std::vector<Template<>> MergeEffectTemplates();
Template<TextPopup> PopupTemplate(PopupType type);

}  // namespace content
