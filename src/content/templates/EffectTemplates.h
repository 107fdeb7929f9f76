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
/// By figure `ID` - 1, each in its figure's colour.
std::vector<Template<>> MergeEffectTemplates();
Template<TextPopup> PopupTemplate(PopupType type);

}  // namespace content
