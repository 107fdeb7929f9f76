/*
 * Reads a sprite's size and borders from the opening tag of its SVG file and caches the outcome by
 * name.
 */
#include "engine/ui/Sprite.h"

#include <map>
#include <optional>
#include <sstream>

#include "engine/core/Assets.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

std::istringstream Attribute(const std::string& element, const std::string& name) {
    // The leading space keeps `width` from matching inside `stroke-width`.
    const std::string opening = " " + name + "=\"";
    const std::size_t at = element.find(opening);
    // Reading a number stops at the closing quote; a missing attribute gives an empty stream, and
    // the field stays 0.
    return std::istringstream(at == std::string::npos ? "" : element.substr(at + opening.size()));
}

Sprite Read(const std::string& file) {
    const std::string text = assets::Read(file);
    // Without an svg element the start is the text's end, so the element is empty and the size
    // check below throws.
    const std::size_t start = std::min(text.find("<svg"), text.size());
    const std::string element = text.substr(start, text.find('>', start) - start);

    Sprite sprite{file};
    Attribute(element, "width") >> sprite.size.x;
    Attribute(element, "height") >> sprite.size.y;
    Attribute(element, "data-border") >> sprite.lowerBorder.x >> sprite.lowerBorder.y >> sprite.upperBorder.x >>
        sprite.upperBorder.y;
    if (sprite.size.x <= 0 || sprite.size.y <= 0) throw AssetError(file + ": the svg element needs a width and height");
    return sprite;
}

}  // namespace

const Sprite* Sprite::Find(const std::string& name) {
    static std::map<std::string, std::optional<Sprite>> known;
    // A failed read leaves its empty entry behind, so it is not tried again. Map entries never
    // move, which keeps the returned pointers valid.
    const auto [entry, isNew] = known.try_emplace(name);
    if (isNew) {
        try {
            entry->second = Read("sprites/" + name + ".svg");
        } catch (const AssetError& error) {
            log::Warning("Sprite '{}' is left out. {}", name, error.what());
        }
    }
    return entry->second ? &*entry->second : nullptr;
}

}  // namespace engine
