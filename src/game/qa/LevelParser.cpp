/*
 * Fills `Obstacles` from a JSON layout on the clipboard. The text passes a size check, is read
 * into a temporary `ObstaclePlaces`, and is then copied cell by cell, so a text that fails halfway
 * adds no cells.
 */
#include "game/qa/LevelParser.h"

#include "engine/core/Assets.h"
#include "engine/input/Device.h"
#include "services/assets/JsonValue.h"

namespace game {

namespace {

using MorvaneObstacleCreator::Dot;
using MorvaneObstacleCreator::ObstaclePlaces;

ObstaclePlaces ReadPlaces(const std::string& text) {
    const auto readDot = [](const JsonValue& dot) { return Dot(dot["X"].As<int>(), dot["Y"].As<int>()); };
    return {JsonValue::Parse(text, "clipboard")["Locations"].List(readDot)};
}

}  // namespace

void LevelParser::Parse() {
    // Cleared before any check, so both the oversized and the unreadable text leave an empty list
    // and not the previous layout.
    Obstacles.clear();
    const std::string text = device::ClipboardText();
    if (text.size() > MaxTextBytes) {
        log::Warning("The clipboard holds no obstacle layout: its {} bytes are more than any takes", text.size());
        return;
    }
    try {
        const ObstaclePlaces places = ReadPlaces(text);
        for (const Dot& dot : places.Locations) Obstacles.emplace_back(dot.X, dot.Y);
        log::Message("Parsed");
    } catch (const AssetError&) {
        // The reason would quote the clipboard, which may hold anything, a password too.
        log::Warning("The clipboard holds no obstacle layout");
    }
}

}  // namespace game
