/*
 * Holds the scene's effect templates in two lists, one keyed by type and one by index, with the
 * methods that play them. OnCreate must have run before the first play by type, because it sets
 * Instance and fills the map from the list.
 */
#pragma once

#include <map>
#include <set>
#include <vector>

#include "game/effects/ParticleType.h"
#include "services/Prelude.h"

namespace game {

struct ParticleInfo {
    ParticleType Type;
    Template<> Prefab;
};

struct Metal {
    Ref<Object> parentElement;
    std::vector<Ref<MeshRenderer>> meshes;
};

/// The scene's effect templates. Game code plays them through `ParticleManager`.
class ParticleInstances : public Component {
public:
    static inline Ref<ParticleInstances> Instance;

    std::vector<ParticleInfo> _particleInfos;  ///< Each kind once.
    std::vector<Template<>> mergeParticles;    ///< By merge number.
    std::vector<Metal> particles3x3;

    void Play(ParticleType type, Vec3 position);
    void Play(ParticleType type, Vec3 position, Color color);
    void PlayCannonMerge(ParticleType type, Vec3 position, Ref<Object> parent);
    void PlayMerge(Vec3 position, int mergeNumber, Ref<Object> parent);
    Ref<Object> PlayGridEffects(ParticleType type, Vec3 position, Ref<Object> parent, Vec3 scale);
    Ref<Object> SpecialGridPArticle(ParticleType type, Vec3 position, Ref<Object> parent);
    void DestroyParticle(Ref<Object> particle);
    // Hands out the member itself, so changes made by a caller stay; nothing is filled in here.
    std::vector<Metal>& Initialize3x3Particles() { return particles3x3; }

private:
    void OnCreate() override;
    /// Empty when the scene has none.
    Template<> TemplateOf(ParticleType type);
    void ReportMissing(const std::string& effect);

    // Filled once in OnCreate, so later changes to _particleInfos do not reach it.
    std::map<ParticleType, Template<>> _particleMap;
    std::set<std::string> _reported;
};

}  // namespace game
