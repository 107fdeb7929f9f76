#pragma once

#include "engine/core/Log.h"
#include "engine/math/Color.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tween.h"

/// What nearly every class above the engine needs, and the lower layers' names without their qualifiers.
namespace engine {

class Animator;
class AudioSource;
class Button;
class Camera;
class CanvasGroup;
class Image;
class Label;
class LineRenderer;
class Material;
class MeshRenderer;
class NavAgent;
class ParticleSystem;
class RectTransform;

}  // namespace engine

namespace services {
using namespace engine;
namespace log = engine::log;
}  // namespace services

namespace game {
using namespace services;
namespace log = engine::log;
}  // namespace game

namespace content {
using namespace game;
namespace log = engine::log;
}  // namespace content
