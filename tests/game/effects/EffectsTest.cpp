/*
 * Checks that particle effects and text popups appear, end on time and leave nothing stale behind.
 * Effects are parented to a holder object, which lets a test count them, while a Ref that turns
 * empty shows that its object is gone. Popups are reused instead, so the same one is followed
 * through two showings.
 */
#include "content/templates/FigureKinds.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "game/effects/ParticleManager.h"
#include "game/effects/TextPopup.h"
#include "game/effects/TextPopupController.h"
#include "support/GameTest.h"

namespace game {
namespace {

class EffectsTest : public testing_support::GameTest {
    void SetUp() override { StartLevel(1); }
};

TEST_F(EffectsTest, EveryKindPlaysAndOnlyTheEndlessOnesStay) {
    using enum ParticleType;
    Object& holder = Object::Create("Holder");
    // Relies on the kinds being numbered without gaps and on LavaExplosion being the last; one
    // added after it would go untested.
    for (int kind = 0; kind <= static_cast<int>(LavaExplosion); ++kind) {
        SCOPED_TRACE(kind);
        const auto type = static_cast<ParticleType>(kind);
        const Ref<Object> effect = ParticleManager::PlayGridEffects(type, {1, 2, 3}, holder, Vec3(2));
        ASSERT_TRUE(effect);
        session.Wait(0.25f);
        EXPECT_TRUE(effect->GetInChildren<ParticleSystem>()->IsAlive());
        session.Wait(2);
        // At 2.25 seconds the one-shot effects have destroyed themselves and emptied the Ref. The
        // four looping kinds are still there and are removed by the call below.
        EXPECT_EQ(static_cast<bool>(effect), type == FireEffect || type == FreezeEffect || type == PoisonEffect ||
                                                 type == SpecialGridParticleLoop);
        ParticleManager::DestroyParticle(effect);
    }
}

TEST_F(EffectsTest, EveryFigureHasAMergeEffectAndAMissingOneWarnsOnce) {
    Object& holder = Object::Create("Holder");
    const std::vector<content::FigureKind> kinds = content::LoadFigureKinds();
    // Figure IDs start at 1 and merge effects at 0, hence the subtraction.
    for (const content::FigureKind& kind : kinds) ParticleManager::PlayMerge({}, kind.ID - 1, holder);
    // No effect has index 99: neither call may add a child to the holder, and the second must not
    // log again.
    ParticleManager::PlayMerge({}, 99, holder);
    ParticleManager::PlayMerge({}, 99, holder);
    EXPECT_EQ(holder.ChildCount(), std::ssize(kinds));
    EXPECT_EQ(TimesLogged("merge effect"), 1);
}

TEST_F(EffectsTest, PopupsGoBackToThePoolAndComeOutFresh) {
    TextPopupController& popups = *TextPopupController::Instance;
    const Ref<TextPopup> popup = popups.ShowPopup(PopupType::CritDamage, {1, 2}, "-50");
    int hidden = 0;
    popup->OnHide = [&](TextPopup&) { ++hidden; };
    // Brackets the lifetime: the popup is still up at 3.4 seconds and hidden by 3.6.
    session.Wait(3.4f);
    EXPECT_TRUE(popup->GetObject().IsActiveSelf());
    EXPECT_NEAR(popup->PassedTime(), 3.4f, 0.05f);
    session.Wait(0.2f);
    EXPECT_EQ(hidden, 1);

    // The pool hands back the same popup, so the text, alpha and scale left by its first showing
    // must have been reset.
    EXPECT_EQ(popups.ShowPopupWithoutAnimation(PopupType::CritDamage, {}, "-10"), popup);
    EXPECT_EQ(popup->Text->text, "-10");
    EXPECT_EQ(popup->Fade->alpha, 1);
    EXPECT_EQ(popup->Move->LocalScale(), Vec3(1));
    session.Wait(1);
    EXPECT_FALSE(popup->GetObject().IsActiveSelf());

    popups.SetEnabled(false);
    EXPECT_FALSE(popups.ShowPopup(PopupType::Damage, {}, "-1"));
}

}  // namespace
}  // namespace game
