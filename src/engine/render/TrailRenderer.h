#pragma once

#include <deque>

#include "engine/render/Renderer.h"

namespace engine {

/// A fading ribbon behind a moving object. It starts afresh whenever it is enabled.
class TrailRenderer : public Renderer {
public:
    explicit TrailRenderer(MaterialPtr shared = nullptr) : Renderer(std::move(shared)) {}

    float time = 0.25f;       ///< Seconds of engine time that a point lasts.
    float startWidth = 0.3f;  ///< At the object.
    float endWidth = 0;
    Color startColor = White;
    Color endColor = White.WithAlpha(0);

    /// Forgets the way so far, as after a jump.
    void Clear() { _points.clear(); }

    void Draw(DrawListBuilder& builder) const override;

private:
    struct Point {
        Vec3 position;
        double time;
    };

    void LateUpdate() override;
    void OnDisable() override { Clear(); }

    std::deque<Point> _points;  ///< Newest first.
};

}  // namespace engine
