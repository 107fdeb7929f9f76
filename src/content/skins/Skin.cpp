/*
 * Builds the list of skins on first use and picks one by its place there, so the order matters.
 */
#include "content/skins/Skin.h"

#include "game/flow/GameManager.h"

namespace content {

const std::vector<Skin>& Skins() {
    static const std::vector<Skin> skins{MeadowSkin(), DesertSkin(),   SnowSkin(),
                                         AutumnSkin(), VolcanicSkin(), TreasureSkin()};
    return skins;
}

const Skin& CurrentSkin() {
    // at() throws on an index outside 0 to 5.
    return Skins().at(GameManager::GetEnvironmentIndex());
}

}  // namespace content
