#include "content/skins/Scenery.h"

#include "content/models/BoardModels.h"
#include "content/skins/RiverModel.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/math/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/MeshRenderer.h"
#include "game/board/BorderManager.h"
#include "game/board/Utils.h"
#include "game/levels/EnemySpawner.h"
#include "game/table/TableController.h"
#include "game/ui/CameraManager.h"
#include "game/ui/FramedView.h"

namespace content {
namespace {

/// Far enough for a very wide and a very tall window, on the largest board.
const Rect Landscape{{-84, -60}, {168, 112}};
constexpr float PropSpacing = 3.1f;

float DistanceTo(const Rect& rect, Vec2 point) {
    return glm::distance(point, glm::clamp(point, rect.min, rect.Max()));
}

Rect Around(Vec2 center, Vec2 reach) {
    return {center - reach, reach * 2.0f};
}

/// The river runs under the table, where preparation puts it at the window's present shape. A battle's view, which
/// sends the table under the board and aside for a while, does not move it.
float RiverZ() {
    const Ref<VirtualCamera> view = CameraManager::Instance->PreparationView();
    return view->GetObject().Get<FramedView>()->RestingZ(*TableController::Instance->sensorsParent);
}

/// The board, the river with the table over it, each door with its label, and the ways by which enemies may march up to
/// the entrances.
std::vector<Rect> PlacesToKeepClear(float riverZ) {
    const Vec2 boardReach = BorderManager::BoardSize();
    std::vector<Rect> places{Around(Vec2(0), boardReach + 1.1f), Around({0, riverZ}, {Landscape.size.x, RiverReach}),
                             Around({0, riverZ + 1.5f}, {15, 5.5f})};
    for (const std::vector<Vec2i>& wave : EnemySpawner::Instance->GetLevelStartIndexes()) {
        for (const Vec2i& cell : wave) {
            const Vec3 world = Utils::PathToWorldPoint(cell);
            const Vec2 point(world.x, world.z);
            places.push_back(Around(point, Vec2(2)));
            if (std::abs(point.x) > boardReach.x || std::abs(point.y) > boardReach.y) continue;
            places.push_back(Around(point, std::abs(point.x) >= std::abs(point.y) ? Vec2(10, 1) : Vec2(1, 14)));
        }
    }
    return places;
}

/// The camera looks from the near side, so a tall prop also hides the ground behind it.
bool Fits(const Prop& prop, Vec2 point, const std::vector<Rect>& clearPlaces) {
    const Vec2 crown = point + Vec2(0, prop.isTall ? 2.2f : 0);
    return std::ranges::all_of(clearPlaces, [&](const Rect& place) {
        return std::min(DistanceTo(place, point), DistanceTo(place, crown)) >= prop.radius;
    });
}

const Prop& PickProp(const std::vector<Prop>& props, Random& random) {
    float total = 0;
    for (const Prop& prop : props) total += prop.share;
    float draw = random.Value() * total;
    for (const Prop& prop : props) {
        if ((draw -= prop.share) < 0) return prop;
    }
    return props.back();
}

/// The chance of a prop: a hedge of them frames the board, and further out they gather in groves.
float DensityAt(Vec2 point) {
    const float fromBoard = DistanceTo(Around(Vec2(0), BorderManager::BoardSize()), point);
    const float groves =
        std::sin(point.x * 0.21f + 1) * std::cos(point.y * 0.19f) + std::sin((point.x + point.y) * 0.11f);
    return fromBoard < 12 ? 0.62f : groves > 0.25f ? 0.5f : 0.07f;
}

}  // namespace

void Scenery::LateUpdate() {
    // A resize may have moved the table's place. Laying again takes about a millisecond, so dragging a window's edge
    // lays again only on the steps that move the place.
    constexpr float Moved = 0.01f;  // World units.
    if (std::abs(RiverZ() - _riverZ) < Moved) return;
    _laid->Destroy();
    Lay();
}

void Scenery::Lay() {
    _riverZ = RiverZ();
    _laid = GetObject().AddChild("Scenery");
    AddModel(*_laid, "Rim", RimModel(_skin, BorderManager::BoardSize()));
    LayRiver();
    SpreadGroundCover();
    ScatterProps();
}

void Scenery::LayRiver() {
    AddRow("River", RiverModel(_skin.river), _riverZ);
    _laid->AddChild("Glints", {0, LandHeight + 0.12f, _riverZ})
        .Add<ParticleSystem>(ParticleStyle{.rate = 12,
                                           .loop = true,
                                           .prewarm = true,
                                           .emitter = Emitter::Box,
                                           .box = {60, 0, 2.2f},
                                           .lifetime = {2, 3},
                                           .drift = Right * _skin.river.flow,
                                           .shape = ParticleShape::Disc,
                                           .facing = ParticleFacing::Ground,
                                           .size = {0.6f, 1.5f},
                                           .stretch = 0.1f,
                                           .startColor = _skin.river.glints,
                                           .alphaOverLife = {{0, 0}, {0.5f, 0.8f}, {1, 0}}});
}

void Scenery::SpreadGroundCover() {
    for (const float side : {-1.0f, 1.0f}) {
        const float first = _riverZ + side * (RiverReach + GroundCoverSize / 2);
        for (float z = first; Landscape.Contains({0, z}); z += side * GroundCoverSize) {
            AddRow("GroundCover", _skin.groundCover(), z);
        }
    }
}

void Scenery::AddRow(const std::string& name, const MeshPtr& square, float z) {
    const MaterialPtr flat = Material::Make({.gloss = 0, .castShadows = false});
    const int columns = static_cast<int>(Landscape.size.x / GroundCoverSize);
    for (int column = 0; column <= columns; ++column) {
        const float x = Landscape.min.x + static_cast<float>(column) * GroundCoverSize;
        AddModel(*_laid, name, square, {x, LandHeight, z}, flat);
    }
}

void Scenery::ScatterProps() {
    const std::vector<Rect> clearPlaces = PlacesToKeepClear(_riverZ);
    const MaterialPtr matte = Material::Make({.gloss = 0.05f});
    // Seeded by the level, so that it looks the same at every attempt.
    Random random(EnemySpawner::Instance->GetCurrentLevel());
    // The props' places are running sums of the spacing, which the seeded layout depends on.
    for (float z = Landscape.min.y; z < Landscape.Max().y; z += PropSpacing) {      // NOLINT(*FloatLoopCounter)
        for (float x = Landscape.min.x; x < Landscape.Max().x; x += PropSpacing) {  // NOLINT(*FloatLoopCounter)
            const Vec2 point = Vec2(x, z) + random.InsideUnitCircle() * (PropSpacing * 0.35f);
            if (random.Value() > DensityAt(point) * _skin.propDensity) continue;
            const Prop* prop = &PickProp(_skin.props, random);
            if (!Fits(*prop, point, clearPlaces)) prop = &PickProp(_skin.props, random);
            if (!Fits(*prop, point, clearPlaces)) continue;
            Object& object = AddModel(*_laid, "Prop", prop->model(), {point.x, LandHeight, point.y}, matte).GetObject();
            object.SetLocalEuler({0, random.Range(-prop->maxTurn, prop->maxTurn), 0});
            object.SetLocalScale(random.Range(0.8f, 1.1f));
        }
    }
}

}  // namespace content
