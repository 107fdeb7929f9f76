/*
 * Prepares the objects that show routes on the board and the surfaces that belong to them.
 * PathDrawer gets a fixed stock in parallel lists, with a line, a door and an entrance marker for
 * each of MaxRoutes, and a later door for each of MaxWaves. Doors and markers start inactive, so
 * they stay out of sight until they are switched on. LineToMesh gets one NavSurface per route.
 */
#include "content/models/BoardModels.h"
#include "content/scenes/GameSceneParts.h"
#include "content/templates/BoardTemplates.h"
#include "content/ui/UiKit.h"
#include "engine/navigation/NavSurface.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "game/paths/LineToMesh.h"
#include "game/paths/PathDrawer.h"

namespace content {
namespace {

Object& AddDoor(Object& parent, std::string name, const MaterialPtr& material) {
    Object& door = parent.AddChild(std::move(name));
    door.SetActive(false);
    // Bottom, top, left, right: each face opens towards the board.
    for (const float yaw : {180.0f, 0.0f, 270.0f, 90.0f}) {
        // The four faces are one model turned about the vertical axis, all at the door's own
        // origin.
        AddModel(door, "Face", DoorModel(), {}, material).GetObject().SetLocalEuler({0, yaw, 0});
    }
    return door;
}

/// One variant hangs low and one high, so that neither hides a cell from the near or the far edge.
void AddWaveLabels(Object& door) {
    Object& labels = door.AddChild("Labels");
    for (const Vec3& place : {Vec3(0, 0.7f, -1.3f), Vec3(0, 2.6f, 1.2f)}) {
        Object& sign = ui::WorldCanvas(labels, "Sign", place, {150, 52});
        auto& plate = ui::Picture(sign, "Plate", ui::Fill(), "pill", theme::Ink.WithAlpha(0.85f));
        ui::Text(plate.GetObject(), "Wave", ui::Fill(12, 0, 12, 0), "", theme::TextS);
    }
}

Object& AddEntranceMarker(Object& parent) {
    Object& marker = parent.AddChild("EntranceMarker");
    marker.SetActive(false);
    AddPulse(AddModel(marker, "Glow", DoorGlowModel(), {}, Material::Overlay()).GetObject());
    return marker;
}

void BuildPathDrawer() {
    Object& root = Object::Create("Routes");
    auto& drawer = root.Add<PathDrawer>();
    drawer._hole = HoleTemplate();
    // Both materials must be set before the loops below, which pass them on to the lines and the
    // later doors.
    drawer._tillingDirectionMaterial = Material::Overlay();
    drawer._onTexture = "textures/route_open.svg";
    drawer._offTexture = "textures/route_cut.svg";
    drawer.grayIndexShowerMaterial = Material::Make({.recolor = 1});
    // Colours keep the order of Skins(), one for each skin.
    for (const Skin& skin : Skins()) drawer.colors.push_back(skin.laterDoor);

    // One pass adds to all three lists, so the same index means the same route in each.
    for (int i = 0; i < PathDrawer::MaxRoutes; ++i) {
        auto& line = root.AddChild("Route").Add<LineRenderer>(drawer._tillingDirectionMaterial);
        line.alignment = LineAlignment::Ground;
        line.SetWidth(0.8f);
        drawer._lineRenderer.emplace_back(line);
        drawer._doors.emplace_back(AddDoor(root, "Door", nullptr));
        drawer._startIndexShowers.emplace_back(AddEntranceMarker(root));
    }
    for (int i = 0; i < PathDrawer::MaxWaves; ++i) {
        drawer._doorsGray.emplace_back(AddDoor(root, "LaterDoor", drawer.grayIndexShowerMaterial));
        // back() is the door added on the line above.
        AddWaveLabels(*drawer._doorsGray.back());
    }
}

void BuildWalkways() {
    Object& root = Object::Create("Walkways");
    auto& ribbons = root.Add<LineToMesh>();
    ribbons.width = 1.2f;
    for (int i = 0; i < PathDrawer::MaxRoutes; ++i) {
        auto& surface = root.AddChild("Surface").Add<NavSurface>();
        // The id equals the surface's position in _surface.
        surface.id = i;
        ribbons._surface.emplace_back(surface);
    }
}

}  // namespace

void BuildPaths(GameSceneParts&) {
    BuildPathDrawer();
    BuildWalkways();
}

}  // namespace content
