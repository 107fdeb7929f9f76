/*
 * Looks up effect templates and makes a new object from one at each play. OnCreate turns the
 * scene's list into a map, TemplateOf reads it, and Spawn makes the copy. An absent template
 * travels on as an empty value, so the play methods skip it instead of failing.
 */
#include "game/effects/ParticleInstances.h"

#include "engine/particles/ParticleSystem.h"

namespace game {
namespace {

Ref<Object> Spawn(const Template<>& prefab, Vec3 position, Ref<Object> parent = nullptr) {
    if (!prefab) return nullptr;
    const Ref<Object> effect = prefab.Instantiate({.parent = parent, .position = position});
    effect->SetActive(true);
    return effect;
}

void Tint(const Object& object, Color color) {
    if (const Ref<ParticleSystem> particles = object.Get<ParticleSystem>()) particles->startColor = color;
}

}  // namespace

void ParticleInstances::OnCreate() {
    Instance = this;
    // emplace keeps the first prefab if a type is listed twice.
    for (const ParticleInfo& info : _particleInfos) _particleMap.emplace(info.Type, info.Prefab);
}

Template<> ParticleInstances::TemplateOf(ParticleType type) {
    if (const auto found = _particleMap.find(type); found != _particleMap.end()) return found->second;
    ReportMissing(fmt::format("effect {}", static_cast<int>(type)));
    return {};
}

void ParticleInstances::ReportMissing(const std::string& effect) {
    // insert tells whether the text is new, so an effect that is missing at every play is logged
    // once.
    if (_reported.insert(effect).second) log::Warning("The scene has no {}. Skipping", effect);
}

void ParticleInstances::Play(ParticleType type, Vec3 position) {
    Spawn(TemplateOf(type), position);
}

void ParticleInstances::Play(ParticleType type, Vec3 position, Color color) {
    const Ref<Object> effect = Spawn(TemplateOf(type), position);
    if (!effect) return;
    Tint(*effect, color);
    // Only the root and its direct children are tinted; deeper particle systems keep the
    // template's colour.
    for (const Ref<Object>& child : effect->Children()) Tint(*child, color);
}

void ParticleInstances::PlayCannonMerge(ParticleType type, Vec3 position, Ref<Object> parent) {
    Spawn(TemplateOf(type), position, parent);
}

void ParticleInstances::PlayMerge(Vec3 position, int mergeNumber, Ref<Object> parent) {
    // With three merge templates the numbers 0 to 2 pass, and 3 is reported as merge effect 3.
    if (mergeNumber < 0 || mergeNumber >= std::ssize(mergeParticles)) {
        return ReportMissing(fmt::format("merge effect {}", mergeNumber));
    }
    Spawn(mergeParticles[mergeNumber], position, parent);
}

Ref<Object> ParticleInstances::PlayGridEffects(ParticleType type, Vec3 position, Ref<Object> parent, Vec3 scale) {
    const Ref<Object> effect = Spawn(TemplateOf(type), position, parent);
    if (effect) effect->SetLocalScale(scale);
    return effect;
}

Ref<Object> ParticleInstances::SpecialGridPArticle(ParticleType type, Vec3 position, Ref<Object> /*parent*/) {
    return Spawn(TemplateOf(type), position);
}

void ParticleInstances::DestroyParticle(Ref<Object> particle) {
    // An empty reference is accepted, so the result of a skipped effect can be passed straight in.
    if (particle) particle->Destroy();
}

}  // namespace game
