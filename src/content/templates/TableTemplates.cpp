/*
 * Builds a table slot with its card, outline and two locks, and also the coin and the sparkle
 * burst. AddSlot creates the TableSensor first, then AddLook, AddCoinLock and AddVideoLock hang
 * objects under it and store references to them in its fields. AddLook has to come before the
 * locks, because it creates the SensorsParent under which they are placed. Locks, outline and
 * sparkles start inactive and the card's renderer starts disabled, so a new slot shows nothing
 * until those are switched on.
 */
#include "content/templates/TableTemplates.h"

#include "content/models/TableModels.h"
#include "content/templates/ParticleLayers.h"
#include "content/ui/UiKit.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/effects/EnvironmentImageChanger.h"
#include "game/table/Coin.h"
#include "game/table/CoinBgChanger.h"
#include "game/table/CoinSensor.h"
#include "game/table/RVSensor.h"
#include "game/table/SensorInfoScaler.h"
#include "game/table/TableSensor.h"
#include "game/table/UITableColliderResizer.h"
#include "game/table/layout/SmoothMoveInfo.h"

namespace content {
namespace {

// A slot lies flat: its y runs away from the player and its -z points up.

constexpr float Pixel = 0.03f;  ///< A unit of a sprite, in those of a slot.
// Left free on each side of a card, in slot units.
constexpr float CardMargin = 0.18f;
constexpr float NarrowSlotWidth = 6.2f;
constexpr float LockScale = UITableColliderResizer::LockScale;
const Vec2 TagSize{170, 84};

// The margin comes off both sides: a full slot of 8.3 by 7.4 gives a card of 7.94 by 7.04, and a
// narrow one of 6.2 gives 5.84 by 7.04.
Vec2 CardSize(float slotWidth) {
    return Vec2(slotWidth, SlotSize.y) - 2 * CardMargin;
}

// The box is in slot units but the sprite's border is in sprite units, so the border is scaled by
// Pixel: 20 sprite units become 0.6 of a slot's. The changer starts with this one sprite as its
// whole list of environments.
EnvironmentImageChanger& AddCard(Object& parent, const ui::Box& box, const std::string& sprite) {
    Image& card = ui::Picture(parent, "Card", box, sprite);
    card.borderScale = Pixel;
    auto& changer = card.GetObject().Add<EnvironmentImageChanger>();
    changer.Renderer = card;
    changer.Environments = {sprite};
    return changer;
}

/// A tag nods to be noticed, until "Remove" is set.
std::shared_ptr<const AnimatorController> TagAnimation() {
    using Controller = AnimatorController;
    // The face rests for 1.8 seconds, swells by 8% until 2.1 and is back to its own size at 2.4.
    // The track names its target, so the "Face" node made in AddLock must keep that name.
    const AnimationClip nod{
        .length = 2.4f,
        .tracks = {{"Face", AnimationClip::Channel::Scale, {{1.8f, Vec3(1)}, {2.1f, Vec3(1.08f)}, {2.4f, Vec3(1)}}}}};
    // Built on the first call and then shared by the animators of all locks. It is const, so one
    // lock can't alter the animation of another; "Remove" is set on each Animator.
    static const auto controller = std::make_shared<const Controller>(
        Controller{.states = {{"Nod", nod, ""}, {"Still", {}, ""}},
                   .transitions = {{"Nod", "Still", Controller::When::True, "Remove"},
                                   {"Still", "Nod", Controller::When::False, "Remove"}}});
    return controller;
}

/// What the two locks have in common: a tinted card, and a tag to tap at the slot's near edge.
struct Lock {
    // The members are references into the scene, so a Lock is only for wiring up a sensor while
    // the slot is being built. AddLock fills them by position, so their order must match its
    // return statement.
    Object& object;
    Object& unscaled;  ///< In the slot's units.
    Image& card;
    BoxCollider& collider;
    Animator& animator;
    Object& tag;
    SensorInfoScaler& pulse;
    Object& face;
};

Lock AddLock(TableSensor& slot, std::string name, const std::string& cardSprite) {
    Object& object = slot.SensorsParent->AddChild(std::move(name));
    // The lock's root carries LockScale, so the collider's size and offset are divided by it and
    // come out in slot units: 3.3 / LockScale, scaled by LockScale, is 3.3 again.
    object.SetLocalScale(LockScale);
    object.SetActive(false);
    auto& collider =
        object.Add<BoxCollider>(Vec3(SlotSize.x, 3.3f, 0.2f) / LockScale, Vec3(0, -3.4f, -0.6f) / LockScale);
    Object& unscaled = object.AddChild("Parts");
    // Cancels the root's scale, so everything under Parts can be placed in plain slot units.
    unscaled.SetLocalScale(1 / LockScale);

    EnvironmentImageChanger& card = AddCard(unscaled, ui::At(ui::Center, {}, CardSize(SlotSize.x)), cardSprite);
    auto& sizer = card.GetObject().Add<CoinBgChanger>();
    sizer.Sensor = slot;
    sizer.SizeParent = card.Renderer->GetRect();
    sizer.ImageChanger = card;
    // Both card widths are worked out here, for the full slot and the narrow one. The card itself
    // is built at the full width.
    sizer.Size3 = CardSize(SlotSize.x);
    sizer.Size4 = CardSize(NarrowSlotWidth);

    // At a scale of 0.027 the 170 by 84 tag covers about 4.6 by 2.3 slot units. Its negative z
    // lifts it above the card, which lies flat.
    Object& tag = ui::WorldCanvas(unscaled, "Tag", {0, -4.3f, -1.5f}, TagSize, Pixel * 0.9f);
    tag.Get<Canvas>()->hiddenByModels = true;
    tag.Get<Canvas>()->sortingOrder = 1;
    // The clip writes the scale of Face, so the SensorInfoScaler sits on a node above it and the
    // two don't write to the same transform.
    Object& pulse = ui::Node(tag, "Pulse");
    return {object,
            unscaled,
            *card.Renderer,
            collider,
            object.Add<Animator>(TagAnimation()),
            tag,
            pulse.Add<SensorInfoScaler>(),
            ui::Node(pulse, "Face")};
}

// The plate fills its parent, so its size is that of the tag.
Image& AddPlate(Object& parent, ui::Tone tone) {
    Image& plate = ui::Picture(parent, "Plate", ui::Fill(), ui::ButtonSprite(tone));
    plate.borderScale = 0.6f;
    return plate;
}

CoinSensor& AddCoinLock(TableSensor& slot) {
    const Lock lock = AddLock(slot, "CoinLock", "slot_coin");
    auto& sensor = lock.object.Add<CoinSensor>();
    sensor.TableSensor = slot;
    sensor.Collider = lock.collider;
    sensor.Animator = lock.animator;
    sensor.Canvas = RectTransform::Of(lock.tag);
    sensor.InfoScaler = lock.pulse;
    sensor.BGImage = AddPlate(lock.face, ui::Tone::Orange);
    // The green plate hangs under Free while the coin and the price are its siblings. Switching
    // Free on or off therefore changes the plate and leaves the other two alone.
    sensor.Bg = ui::Node(lock.face, "Free");
    AddPlate(*sensor.Bg, ui::Tone::Green);
    sensor.CoinIcon = ui::Node(lock.face, "Coin");
    sensor.CoinImage =
        ui::Icon(*sensor.CoinIcon, "Icon", ui::At(ui::MiddleLeft, {36, 5}, {56, 56}), "icon_coin").GetObject();
    sensor.Price = ui::Text(lock.face, "Price", ui::Fill(62, 10, 14, 0), "", theme::TextM);
    return sensor;
}

RVSensor& AddVideoLock(TableSensor& slot) {
    const Lock lock = AddLock(slot, "VideoLock", "slot_video");
    auto& sensor = lock.object.Add<RVSensor>();
    sensor.tableSensor = slot;
    sensor.Collider = lock.collider;
    sensor.animator = lock.animator;
    sensor.InfoScaler = lock.pulse;
    Image& plate = AddPlate(lock.face, ui::Tone::Purple);
    Image& video = ui::Icon(lock.face, "Video", ui::At(ui::Center, {26, 5}, {64, 64}), "icon_video");
    Image& padlock = ui::Icon(lock.face, "Padlock", ui::At(ui::Center, {-38, 5}, {50, 50}), "icon_lock");
    sensor.adIcon = video.GetObject();
    sensor.images = {lock.card, plate, video, padlock};
    sensor.particle = AddSparkle(lock.unscaled, "Glint", White, 2);
    // A burst's size is fixed when it is built, so there is one for each slot width, 8.3 and 6.2.
    sensor.rvParticle_3 = AddSparkle(lock.unscaled, "WideBurst", theme::Yellow, SlotSize.x);
    sensor.rvParticle_4 = AddSparkle(lock.unscaled, "NarrowBurst", theme::Yellow, NarrowSlotWidth);
    return sensor;
}

void AddLook(TableSensor& slot) {
    Object& object = slot.GetObject();
    slot.Visual = ui::Node(object, "Visual");
    EnvironmentImageChanger& card = AddCard(*slot.Visual, ui::Fill(CardMargin), "slot_card");
    // The mark is a child of the card, so it moves with it, and its offsets are in slot units like
    // the card's box.
    Image& mark = ui::Picture(card.GetObject(), "TurnMark", ui::At(ui::BottomRight, {-0.85f, 0.9f}, {1.05f, 1.25f}),
                              "slot_turn", theme::SoftInk.WithAlpha(0.6f));
    card.Rotation = mark.GetObject();
    card.DisableRenderer();
    slot.BackgroundChanger = card;
    slot.Image = card.Renderer;
    slot.Visuals = {card.Renderer};
    slot.SensorsParent = ui::Node(object, "Locks");

    slot.outlineSprites = {"slot_outline", "slot_outline"};
    // Widths in sprite units, since the outline object is scaled by Pixel below. The full slot
    // gives 8.3 / 0.03 - 4, about 272.7, which is drawn 8.18 units wide, just inside the slot's
    // edge. The first entry is the full width and the second the narrow one.
    slot.outlineSizes = {SlotSize.x / Pixel - 4, NarrowSlotWidth / Pixel - 4};
    slot.level2Outline =
        ui::Picture(object, "Outline", ui::At(ui::Center, {}, {slot.outlineSizes[0], 242}), "slot_outline");
    slot.level2OutlineRect = slot.level2Outline->GetRect();
    slot.level2Outline->GetObject().SetLocalScale(Pixel);
    slot.level2Outline->GetObject().SetActive(false);
}

}  // namespace

TableSensor& AddSlot(Object& row, std::string name) {
    // Anchored as the row will anchor it, or a slot would jump when it is first opened.
    Object& object = ui::Node(row, std::move(name), ui::At(ui::TopLeft, {}, SlotSize));
    auto& slot = object.Add<TableSensor>();
    slot.Rect = RectTransform::Of(object);
    slot.MoveInfo = object.Add<SmoothMoveInfo>();
    // Seen from the tilted camera a figure's height lifts it, so it stands a little forward to look centred.
    slot.FigurePoint = object.AddChild("FigurePoint", {0, -0.6f, 0});
    // Stands 0.8 units further from the player than FigurePoint, away from the tags at the near
    // edge.
    slot.LockedFigurePoint = object.AddChild("LockedFigurePoint", {0, 0.2f, 0});
    AddLook(slot);
    slot.CoinSensor = AddCoinLock(slot);
    slot.RvSensor = AddVideoLock(slot);

    // This collider spans the whole slot and sits on its root. The locks have their own colliders
    // on child objects.
    auto& resizer = object.Add<UITableColliderResizer>();
    resizer.Rect = slot.Rect;
    resizer.Collider = object.Add<BoxCollider>(Vec3(SlotSize, 1));
    resizer.Sensor = slot;
    return slot;
}

// The effect is turned to the world's axes after it has been parented, so that Up means up even
// under a slot that lies flat. It is made inactive before its layers are added, so nothing plays
// while it is being built.
Object& AddSparkle(Object& parent, std::string name, Color color, float size) {
    Object& effect = parent.AddChild(std::move(name));
    effect.SetRotation(NoRotation);
    effect.SetActive(false);
    layers::Add(effect, layers::Shockwave(color, size), Up * 0.6f);
    layers::Add(effect, layers::Stars(color, 14, size * 1.4f), Up * 1.5f);
    return effect;
}

Template<Coin> CoinTemplate() {
    return {"Coin", [](Object& root) {
                auto& coin = root.Add<Coin>();
                // Both curves run from 0 to 1 but differ on the way: this one hurries ahead, with
                // 0.75 reached at 0.4 of the time, while the next lags, with only 0.25 at the
                // halfway point.
                coin._curveY = {{0, 0}, {0.4f, 0.75f}, {1, 1}};
                coin._curveToCoinHolder = {{0, 0}, {0.5f, 0.25f}, {1, 1}};
                Object& model =
                    AddModel(root, "Model", models::GoldCoin(), {}, Material::Make({.castShadows = false})).GetObject();
                // The tilt and scale are on the model, which leaves the root's own transform free
                // for the coin's movement.
                model.SetLocalEuler({55, 0, 0});
                model.SetLocalScale(0.7f);
            }};
}

}  // namespace content
