/*
 * Gives a figure the look and bullets of the special cell it stands on, and takes them away again
 * on a usual cell. Each change of bullet goes to every cannon of the figure, while particles and
 * brick materials are switched on the figure itself. A separate refresh rewrites the brick colors
 * in place.
 */
#include "engine/render/MeshRenderer.h"
#include "game/board/CellType.h"
#include "game/figures/Figure.h"
#include "game/towers/BulletType.h"
#include "game/towers/Cannon.h"

namespace game {
namespace {

void SetAllActive(const std::vector<Ref<Object>>& effects, bool active) {
    for (const Ref<Object>& effect : effects) {
        if (effect) effect->SetActive(active);
    }
}

}  // namespace

void Figure::OnSpecialCell(game::CellType cellType) {
    _cellType = cellType;
    _hasSpecialCell = true;
    // These branches switch effects on and none off, so OnUsualCell has to run between two
    // different special cells.
    if (cellType == game::CellType::Fire) {
        SetBulletIndex(static_cast<int>(BulletType::fire));
        SetAllActive(fireParticle, true);
    } else if (cellType == game::CellType::Freeze) {
        SetBulletIndex(static_cast<int>(BulletType::freeze));
        SetBrickMaterial(_freezMaterial);
    } else if (cellType == game::CellType::Poison) {
        SetBulletIndex(static_cast<int>(BulletType::poison));
        SetAllActive(poisonParticle, true);
    }
}

void Figure::OnUsualCell() {
    _cellType = {};
    _hasSpecialCell = false;
    SetBulletIndex(static_cast<int>(BulletType::usual));
    SetAllActive(fireParticle, false);
    SetAllActive(poisonParticle, false);
    for (const Ref<MeshRenderer>& renderer : brickMeshRenderers) {
        // Only bricks that wear the freeze material are put back; a brick with another material
        // keeps it.
        if (renderer->material == _freezMaterial) renderer->material = _figureMaterial;
    }
}

void Figure::SetBulletIndex(int bulletIndex) {
    for (const Ref<game::Cannon>& cannon : _cannons) cannon->ChangeBullet(bulletIndex);
}

void Figure::SetBrickMaterial(const std::shared_ptr<Material>& material) {
    for (const Ref<MeshRenderer>& renderer : brickMeshRenderers) renderer->material = material;
}

void Figure::ReSetMaterialColor() {
    RefreshColors();
    // The second pass comes 0.05 seconds later and repeats the same writes.
    tween::DelayedCall(this, 0.05f, [this] { RefreshColors(); });
}

void Figure::RefreshColors() {
    for (const Ref<MeshRenderer>& renderer : brickMeshRenderers) {
        const Color color = renderer->material->GetColor("_BaseColor");
        // The color ends as it began. Going through White makes the second write a real change,
        // unless the color is white already.
        renderer->material->SetColor("_BaseColor", White);
        renderer->material->SetColor("_BaseColor", color);
    }
    if (Cannon()) Cannon()->ReSetMaterialColor();
}

}  // namespace game
