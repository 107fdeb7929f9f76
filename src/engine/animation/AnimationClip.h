#pragma once

#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "engine/tween/Ease.h"

namespace engine {

/// Key frames for the parts of a model, and named moments. Immutable once built, and shared by its animators.
struct AnimationClip {
    /// Values are relative to the part's pose when the animator was created: an offset, a turn in degrees, a factor.
    enum class Channel { Position, Rotation, Scale };

    struct Key {
        float time;  ///< Seconds.
        Vec3 value;
        Ease ease = Ease::InOutSine;  ///< Of the stretch that ends at this key.
    };

    struct Track {
        std::string part;  ///< The name of a descendant of the animator's object; empty for that object.
        Channel channel;
        std::vector<Key> keys;  ///< In order of time; at least one.

        Vec3 Sample(float time) const;
    };

    struct Event {
        float time;  ///< Seconds, below the clip's length.
        std::string name;
    };

    float length = 1;  ///< Seconds.
    bool loop = true;
    std::vector<Track> tracks;
    std::vector<Event> events;  ///< In order of time.
};

}  // namespace engine
