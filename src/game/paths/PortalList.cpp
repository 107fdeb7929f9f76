/*
 * Empties the portal list together with MyPath's IsPortalOnPath, and recognises portals only once
 * two cells are listed.
 */
#include "game/paths/PortalList.h"

#include "game/paths/MyPath.h"

namespace game {
namespace {

const StaticReset reset(PortalList::portal);

}  // namespace

void PortalList::Initialize() {
    portal.clear();
    MyPath::IsPortalOnPath.clear();
}

bool PortalList::IsPortal(Vec2i cell) {
    return HasPair() && std::ranges::find(portal, cell) != portal.end();
}

}  // namespace game
