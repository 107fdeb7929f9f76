/*
 * Draws the gleam from the material's scroll value alone: hidden at 0 and 1, brightest in the
 * middle.
 */
#include "game/boosters/ShineStreak.h"

#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "game/boosters/ShineSweep.h"

namespace game {

// With a travel of 200, a scroll of 0.25 puts the streak at -100 with an alpha of about 0.71.
void ShineStreak::LateUpdate() {
    const float scroll = material->GetFloat(ShineSweep::Property);
    streak->SetEnabled(scroll > 0 && scroll < 1);
    streak->color.a = std::sin(scroll * Pi);
    streak->GetRect().SetAnchoredPosition({Lerp(-travel, travel, scroll), streak->GetRect().AnchoredPosition().y});
}

}  // namespace game
