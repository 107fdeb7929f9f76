#pragma once

#include "engine/render/Renderer.h"

namespace engine {

/// An unlit picture in the world, centred on its object in the object's x-y plane and seen from both sides.
/// Of the material only the colour, an additive blend, `order` and `onTop` count.
class SpriteRenderer : public Renderer {
public:
    explicit SpriteRenderer(std::string file = {}, Vec2 worldSize = Vec2(1))
        : sprite(std::move(file)), size(worldSize) {}

    std::string sprite;  ///< An SVG file under assets, such as "textures/arrow.svg". Empty is a plain rectangle.
    Vec2 size;
    Color color = White;
    bool faceCamera = false;  ///< Ignores the object's rotation.

    void Draw(DrawListBuilder& builder) const override;
};

}  // namespace engine
