/*
 * Builds a mallet under a figure's root and the clip that swings it. Rotation is animated on the
 * mallet, but position and scale on the "Swing" object above it, so the mallet keeps its own
 * offset and scale. The "Pound" trigger leads from the idle state to the clip.
 */
#include "content/templates/HammerTemplate.h"

#include "content/models/FigureModels.h"
#include "engine/animation/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "game/figures/Hammer.h"

namespace content {
namespace {

constexpr float MalletScale = 1.35f;
constexpr float RestTilt = -40;  // Degrees about z; the head is up.

/// Grows, winds up, and strikes at `impact` seconds.
AnimationClip Swing(float impact) {
    using Channel = AnimationClip::Channel;
    // The wind-up peaks 0.14 s before the blow: an impact at 0.6 s puts the top at 0.46 s and the
    // end at 0.8 s. `impact` must exceed 0.14 to keep the keys in order.
    const float top = impact - 0.14f;
    return {
        .length = impact + 0.2f,
        .loop = false,
        .tracks = {{"Mallet",
                    Channel::Rotation,
                    {{0, {}}, {top, {0, 0, -60}}, {impact, {0, 0, -RestTilt}, Ease::InQuad}}},
                   {"Swing", Channel::Position, {{0, {}}, {top, {-0.5f, 2.5f, 0}}, {impact, {1, 1, 0}, Ease::InQuad}}},
                   {"Swing", Channel::Scale, {{0, Vec3(1)}, {0.3f, Vec3(1.5f), Ease::OutBack}}}},
    };
}

}  // namespace

void BuildHammer(Object& figureRoot, Color head) {
    auto& hammer = figureRoot.Add<Hammer>();
    hammer.hammerModel = figureRoot.AddChild("Model", Up * 0.6f);
    hammer.hammerModel->SetLocalScale(1.1f);
    Object& swing = hammer.hammerModel->AddChild("Swing");
    Object& mallet = AddModel(swing, "Mallet", HammerMesh(head), Right * HammerReach * MalletScale * 0.7f).GetObject();
    mallet.SetLocalEuler({25, 0, RestTilt});  // Leans back, to show the camera its side.
    mallet.SetLocalScale(MalletScale);

    // The clip is cut to `hammer.delay` as it stands here; a later change to the delay does not
    // move the blow.
    hammer.animator = hammer.hammerModel->Add<Animator>(std::make_shared<AnimatorController>(AnimatorController{
        .states = {{.name = "Idle"}, {.name = "Pound", .clip = Swing(hammer.delay)}},
        .transitions =
            {{.from = "Idle", .to = "Pound", .when = AnimatorController::When::Triggered, .parameter = "Pound"}},
    }));
    // Keeps the swing in real time when game time is slowed or stopped.
    hammer.animator->clock = Clock::Unscaled;
}

}  // namespace content
