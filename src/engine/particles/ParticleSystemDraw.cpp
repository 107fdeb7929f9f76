/*
 * Rebuilds every particle from its seed and age whenever it is counted or drawn, so nothing is
 * carried over between frames. Drawing walks the recent births, works out each particle at the
 * place its object had, and skips those already dead. What is left goes into one shared sheet as
 * pictures or, if the style has a mesh, to the builder as mesh instances. The same seed must
 * always yield the same sequence of picks, so the order of random draws matters throughout.
 */
#include <algorithm>
#include <optional>

#include "engine/math/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/DrawListBuilder.h"

namespace engine {
namespace {

/// The atlas holds the shapes in their order, in rows from the top.
constexpr int AtlasColumns = 4;
constexpr int AtlasRows = 2;

/// One particle at one moment.
struct Particle {
    Vec3 position;
    Vec3 velocity;
    Vec3 tumbleAxis;
    float size;  ///< In the object's units.
    // In degrees.
    float angle;
    Color color;
};

struct Launch {
    Vec3 origin;
    Vec3 direction;
};

float Pick(Between range, Random& random) {
    return glm::mix(range.min, range.max, random.Value());
}

Launch PickLaunch(const ParticleStyle& style, Random& random) {
    // The square root spreads points evenly over a disc: a quarter of the draws fall below 0.25,
    // and these land within half the radius, which is a quarter of the area.
    const float heading = random.Value() * 2 * Pi, spread = std::sqrt(random.Value());
    const Vec3 out(std::cos(heading), 0, std::sin(heading));
    const float tilt = glm::radians(style.coneAngle) * spread;
    // The cone angle is measured from the axis to the edge. As origin and tilt share the same
    // spread, a cone's particles lean further out the nearer they start to the rim: at 30 degrees,
    // one from half the radius leans by 15.
    const Vec3 inCone = Up * std::cos(tilt) + out * std::sin(tilt);
    switch (style.emitter) {
        case Emitter::Cone: return {out * style.radius * spread, inCone};
        case Emitter::Circle: return {out * style.radius, out};
        // Braces fix the order of the three draws from left to right, which parentheses would not.
        case Emitter::Box: return {(Vec3{random.Value(), random.Value(), random.Value()} - 0.5f) * style.box, inCone};
        case Emitter::Sphere:
        case Emitter::Hemisphere: break;
    }
    // Evenly drawn heights give directions spread evenly over a sphere's surface, without crowding
    // at the poles.
    const float height = style.emitter == Emitter::Sphere ? random.Value() * 2 - 1 : random.Value();
    const Vec3 direction = Up * height + out * std::sqrt(1 - height * height);
    return {direction * style.radius * spread, direction};
}

Color PickColor(const ParticleStyle& style, Random& random, float life) {
    Color color = style.startColor;
    if (!style.palette.empty()) color = color * style.palette[random.Range(0, static_cast<int>(style.palette.size()))];
    if (const std::vector<Color>& ramp = style.colorOverLife; !ramp.empty()) {
        // With three colours and a life of 0.75 this is 1.5, halfway between the second and the
        // third. The minimum below keeps the upper index in range, also for a ramp of a single
        // colour.
        const float at = life * static_cast<float>(ramp.size() - 1);
        const auto below = static_cast<std::size_t>(at);
        color = color * Lerp(ramp[below], ramp[std::min(below + 1, ramp.size() - 1)], glm::fract(at));
    }
    return color.WithAlpha(color.a * style.alphaOverLife.Evaluate(life));
}

/// Height is left out, so that a flattened effect keeps its width.
float ScaleOf(const Mat4& place) {
    // A scale of 2, 0.1 and 4 gives 3.
    return (Length(place[0]) + Length(place[2])) / 2;
}

/// Empty once it has died. `place` is that of the object which it left.
std::optional<Particle> ParticleAt(const ParticleStyle& style, Random random, float age, const Mat4& place) {
    // The generator is a copy, so each call replays the same draws, and the lifetime comes first
    // so that the dead cost no more than one. A draw added further down changes every later pick
    // of the same particle.
    const float lifetime = Pick(style.lifetime, random);
    if (age >= lifetime) return std::nullopt;

    // The closed form of motion under gravity and a drag in proportion to speed.
    const bool dragged = style.drag > 0.01f;
    // For a drag of 2 at age 1, slowing is about 0.14, travel 0.43 and fall 0.28, against 1, 1 and
    // 0.5 without drag. Below the threshold the plain formulas are used, as the others divide by
    // the drag and would lose precision or divide by zero.
    const float slowing = dragged ? std::exp(-style.drag * age) : 1;
    const float travel = dragged ? (1 - slowing) / style.drag : age;
    const float fall = dragged ? (age - travel) / style.drag : age * age / 2;

    const Launch launch = PickLaunch(style, random);
    const Vec3 thrown = launch.direction * Pick(style.speed, random);
    const Quat orbit = style.orbit == 0 ? NoRotation : AngleAxis(style.orbit * age, Up);
    const Vec3 pull = -Up * style.gravity;
    const float scale = ScaleOf(place), life = age / lifetime, turned = Pick(style.spin, random) * age;
    // The launch path passes through the object's matrix and turns with it, while drift and
    // gravity keep to the world's axes and take only its scale. In the velocity, travel stands
    // beside the pull because it is the rate at which fall grows. The members are evaluated in the
    // order written, which fixes the order of their draws.
    return Particle{
        .position = Vec3(place * Vec4(orbit * (launch.origin + thrown * travel), 1)) +
                    (style.drift * age + pull * fall) * scale,
        .velocity = glm::mat3(place) * (orbit * thrown * slowing) + (style.drift + pull * travel) * scale,
        .tumbleAxis = style.facing == ParticleFacing::Tumble ? random.OnUnitSphere() : Up,
        .size = Pick(style.size, random) * style.sizeOverLife.Evaluate(life),
        .angle = Pick(style.angle, random) + turned,
        .color = PickColor(style, random, life),
    };
}

/// The directions of a picture's right and top.
std::pair<Vec3, Vec3> AxesOf(const Particle& particle, ParticleFacing facing, const View& view) {
    if (facing == ParticleFacing::Tumble) {
        const Quat turn = AngleAxis(particle.angle, particle.tumbleAxis);
        return {turn * view.right, turn * view.up};
    }
    const bool flat = facing == ParticleFacing::Ground;
    const Vec3 right = flat ? Right : view.right, up = flat ? Forward : view.up;
    // Turns the picture's top along the motion as seen on screen, in place of the particle's own
    // angle. For a velocity straight to the right the angle is -90 degrees, which takes up to
    // right.
    const float angle = facing == ParticleFacing::Velocity
                            ? std::atan2(-glm::dot(particle.velocity, right), glm::dot(particle.velocity, up))
                            : glm::radians(particle.angle);
    const float cosine = std::cos(angle), sine = std::sin(angle);
    return {right * cosine + up * sine, up * cosine - right * sine};
}

Rect AtlasCell(ParticleShape shape) {
    const int index = static_cast<int>(shape);
    const Vec2 size(1.0f / AtlasColumns, 1.0f / AtlasRows);
    // Texture rows count from the bottom, hence the flip. Index 5 is column 1 of the second row
    // from the top, so its corner is at (0.25, 0). Indices must stay below columns times rows.
    return {Vec2(index % AtlasColumns, AtlasRows - 1 - index / AtlasColumns) * size, size};
}

}  // namespace

int ParticleSystem::ParticleCount() const {
    // Recent births go by the longest lifetime, so each must still be tested against its own. The
    // place has no bearing on that, and the identity will do.
    return static_cast<int>(std::ranges::count_if(RecentBirths(), [this](const Birth& birth) {
        return ParticleAt(*this, Random(birth.seed), static_cast<float>(_time - birth.time), Mat4(1)).has_value();
    }));
}

void ParticleSystem::Draw(DrawListBuilder& builder) const {
    const Material& look = MaterialOrDefault();
    if (_runs.empty() || look.color.a <= 0) return;

    const float glow = look.blend == Blend::Additive ? 1 : additive;
    Batch* sheet = mesh ? nullptr : &builder.ParticleSheet(look);
    for (const Birth& birth : RecentBirths()) {
        const Mat4& place = PlaceAt(birth.time);
        // The subtraction is done in doubles, so that the age stays precise however far the clock
        // has run.
        const auto particle = ParticleAt(*this, Random(birth.seed), static_cast<float>(_time - birth.time), place);
        if (!particle) continue;

        const Color color = particle->color * look.color;
        if (sheet) {
            const auto [right, up] = AxesOf(*particle, facing, builder.GetView());
            const float width = particle->size * ScaleOf(place);
            sheet->AddPicture(particle->position, right * width, up * width * stretch, AtlasCell(shape),
                              Premultiplied(color, glow));
        } else {
            Mat4 stand = place * Compose({}, AngleAxis(particle->angle, particle->tumbleAxis),
                                         Vec3(1, stretch, 1) * particle->size);
            // The position is already in the world and includes drift and fall, so it replaces the
            // one from the matrix product. Rotation and scale still come from the object, its
            // height included.
            stand[3] = Vec4(particle->position, 1);
            builder.AddMesh(mesh, stand, look, color,
                            glow > 0.5f   ? Blend::Additive
                            : color.a < 1 ? Blend::Alpha
                                          : look.blend);
        }
    }
}

}  // namespace engine
