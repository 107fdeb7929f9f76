/*
 * Describes the pieces that make up the board: tiles, obstacles, special cells, portals and holes.
 * Power cells share one builder that lays a flat model and lets motes rise from it, while
 * obstacles get an empty model that ObstacleLook fills once the object has its place. Looping
 * wraps a single track into an animator for the pulse and the portal's spin.
 */
#include "content/templates/BoardTemplates.h"

#include "content/models/BoardModels.h"
#include "engine/animation/Animator.h"
#include "engine/math/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "game/board/Utils.h"
#include "game/flow/GameManager.h"
#include "game/paths/ObstacleRV.h"

namespace content {
namespace {

using Channel = AnimationClip::Channel;

// The clip lasts until the track's last key, so the track needs at least one key. The length is
// read before the track is moved into the clip, because the initialisers run in the order written.
// To repeat without a jump, the last key should look like the first, as 0 and 360 degrees do.
std::shared_ptr<const AnimatorController> Looping(AnimationClip::Track track) {
    const AnimationClip clip{.length = track.keys.back().time, .tracks = {std::move(track)}};
    return std::make_shared<const AnimatorController>(AnimatorController{.states = {{"Loop", clip}}});
}

/// `sunk` is how far below the root the board's height 0 lies.
Object& AddFlatModel(Object& root, MeshPtr mesh, float sunk = 0) {
    return AddModel(root, "Model", std::move(mesh), Up * -sunk, Material::Make({.castShadows = false})).GetObject();
}

/// Motes that rise from all over a cell.
void AddMotes(Object& parent, ParticleShape shape, Color color, float size) {
    // The box has no height, so motes start on one level across 1.6 by 1.6 units. Prewarm spares a
    // new cell the empty moment before the first ones rise. Sizes run from 0.6 of the given size
    // up to all of it: 0.5 gives 0.3 to 0.5.
    parent.AddChild("Motes", Up * 0.3f)
        .Add<ParticleSystem>(ParticleStyle{.rate = 4,
                                           .loop = true,
                                           .prewarm = true,
                                           .emitter = Emitter::Box,
                                           .coneAngle = 6,
                                           .box = {1.6f, 0, 1.6f},
                                           .lifetime = {0.9f, 1.4f},
                                           .speed = {0.7f, 1.3f},
                                           .shape = shape,
                                           .size = {size * 0.6f, size},
                                           .sizeOverLife = {{0, 0.3f}, {0.25f, 1}, {1, 0.5f}},
                                           .startColor = color,
                                           .additive = 0.2f});
}

Template<> PowerCell(std::string name, ModelSource model, ParticleShape motes, Color color, float size) {
    // The model source is called for each object, not when the template is made. The copy capture
    // takes only what the body uses, so the name already moved out isn't among it.
    return {std::move(name), [=](Object& root) { AddMotes(AddFlatModel(root, model()), motes, color, size); }};
}

/// Picks the obstacle's model and turn once it stands on its cell, from a stream of the level and the cell: a level
/// shows the same obstacles however often it is loaded, resumed or retried.
class ObstacleLook : public Component {
public:
    Ref<MeshRenderer> model;

private:
    // The cell is worked out from the object's position, so the object must stand in its final
    // place before this runs.
    void OnCreate() override {
        const Vec2i cell = game::Utils::ToIndex(game::Utils::RoundTO2(GetObject().Position()));
        Random look = Random::Cosmetic({game::GameManager::Level, cell.x, cell.y});
        // The list comes from the current skin and must hold at least one model, because at()
        // throws on an index outside it.
        const std::vector<ModelSource>& models = CurrentSkin().obstacles;
        // The model is drawn before the turn. Swapping the draws, or adding one in front, would
        // change the obstacles of existing levels.
        model->mesh = models.at(look.Range(0, static_cast<int>(models.size())))();
        // The draw gives 0 to 3, so the obstacle faces 0, 90, 180 or 270 degrees and stays square
        // to its cell.
        model->GetObject().SetLocalEuler({0, 90 * look.Range(0, 4), 0});
    }
};

void AddObstacleModel(Object& root) {
    // The mesh stays null until ObstacleLook picks one, since the cell isn't known while the
    // template is being filled.
    root.Add<ObstacleLook>().model = AddModel(root, "Model", nullptr);
}

}  // namespace

void AddPulse(Object& object) {
    // The animator data is built on the first call and shared by later ones. Height stays at 1, so
    // the object swells by 14 percent sideways only, peaking at 0.6 of the 1.2 seconds.
    static const auto pulse = Looping({"", Channel::Scale, {{0, Vec3(1)}, {0.6f, {1.14f, 1, 1.14f}}, {1.2f, Vec3(1)}}});
    object.Add<Animator>(pulse);
}

Template<> TileTemplate() {
    return {"Tile", [](Object& root) { root.Add<MeshRenderer>(TileModel()); }};
}

Template<> ObstacleTemplate() {
    return {"Obstacle", AddObstacleModel};
}

Template<ObstacleRV> RemovableObstacleTemplate() {
    return {"RemovableObstacle", [](Object& root) {
                AddObstacleModel(root);
                // The box stands on the ground, from 0 to 1.6 high, and covers 2 by 2 units. It
                // isn't made a trigger, unlike the slow cell's.
                root.Add<BoxCollider>(Vec3(2, 1.6f, 2), Up * 0.8f);
                root.Add<ObstacleRV>().rvIcon = AddModel(root, "VideoIcon", VideoBadgeModel(), Up * 1.9f).GetObject();
            }};
}

Template<> FireCellTemplate() {
    return PowerCell("FireCell", FireCellModel, ParticleShape::Flame, Color::Hex(0xffa52a), 0.5f);
}

Template<> FreezeCellTemplate() {
    return PowerCell("FreezeCell", FreezeCellModel, ParticleShape::Sparkle, White, 0.5f);
}

Template<> PoisonCellTemplate() {
    return PowerCell("PoisonCell", PoisonCellModel, ParticleShape::Ring, Color::Hex(0xc8ff5a), 0.36f);
}

Template<> SlowCellTemplate() {
    return {"SlowCell", [](Object& root) {
                root.tag = "SlowDown";
                root.Add<BoxCollider>(Vec3(1.8f, 2, 1.8f), Up).isTrigger = true;
                // A negative sunk raises the model, here by 0.08.
                AddFlatModel(root, SlowCellModel(), -0.08f);
            }};
}

Template<> PortalTemplate() {
    return {"Portal", [](Object& root) {
                static const auto spin =
                    Looping({"", Channel::Rotation, {{0, Vec3(0)}, {2.2f, {0, 360, 0}, Ease::Linear}}});
                // The motes hang from the ring, which stands still. The swirl is a separate model,
                // so its spin doesn't carry them round.
                AddMotes(AddFlatModel(root, PortalRingModel(), 1), ParticleShape::Sparkle, Color::Hex(0x9cf3ff), 0.45f);
                AddFlatModel(root, PortalSwirlModel(), 1).Add<Animator>(spin);
            }};
}

Template<> HoleTemplate() {
    return {"Hole", [](Object& root) { AddFlatModel(root, HoleModel(), 0.3f); }};
}

}  // namespace content
