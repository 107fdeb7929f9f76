/*
 * Creates the objects that carry the sound, haptics, analytics, attribution, shop and ad
 * components, along with the full-screen flashes for damage and boosters. The camera in parts must
 * be set before BuildServices runs, because each flash's player takes it as the thing to shake.
 */
#include "content/scenes/GameSceneParts.h"
#include "content/templates/ServiceSettings.h"
#include "content/templates/ServiceTemplates.h"
#include "content/ui/UiKit.h"
#include "game/analytics/RVWatchEventData.h"
#include "game/effects/FeedbackPlayer.h"
#include "game/effects/FeedbacksManager.h"
#include "services/ads/AdsContainer.h"
#include "services/attribution/AdjustEventsManager.h"
#include "services/haptics/HapticManager.h"
#include "services/store/ShopManager.h"

namespace content {
namespace {

FeedbackPlayer& BuildFeedback(Object& canvas, const std::string& name, Color color, const GameSceneParts& parts) {
    Image& flash = ui::Picture(canvas, name, ui::Fill(), "vignette", color);
    // Only the image is disabled. The object stays active, and with it the FeedbackPlayer added to
    // it next.
    flash.SetEnabled(false);
    auto& player = flash.GetObject().Add<FeedbackPlayer>();
    player.flash = flash;
    player.shaken = parts.cameraBrain;
    return player;
}

void BuildFeedbacks(const GameSceneParts& parts) {
    Object& canvas = ui::ScreenCanvas("Feedbacks", ui::Order::Effects);
    auto& manager = canvas.Add<FeedbacksManager>();
    manager._OnGetDamage = BuildFeedback(canvas, "DamageFlash", Color::Hex(0xff1030), parts);
    manager._OnLevel2Booster = BuildFeedback(canvas, "BoosterFlash", theme::Yellow, parts);
    // These two values replace the player's defaults, which the damage flash keeps.
    manager._OnLevel2Booster->shakeStrength = 0.15f;
    manager._OnLevel2Booster->flashAlpha = 0.45f;
}

void BuildAdsContainer() {
    Object& canvas = ui::ScreenCanvas("AdsContainer", ui::Order::Video);
    Object& notice =
        ui::Picture(canvas, "VideoLoading", ui::At(ui::Center, {0, 200}, {820, 180}), "rounded", theme::Ink)
            .GetObject();
    ui::Icon(notice, "Icon", ui::At(ui::MiddleLeft, {100, 0}, {120, 120}), "icon_video");
    ui::Text(notice, "Text", ui::Fill(180, 20, 40, 20), "No video yet. Try again soon!");
    notice.SetActive(false);
    // The component sits on the canvas, which stays active while the notice is hidden.
    canvas.Add<AdsContainer>().loading = notice;
}

void BuildShop() {
    auto& items = Object::Create("ShopManager").Add<ShopManager>()._shopItemsList;
    for (const ShopItem& item : ServiceSettings::Load().shopItems) {
        // The type is the list's size before the push, so with an empty list the first item gets 0
        // and the next 1. The order in the settings must therefore follow ShopItemType.
        items.push_back({static_cast<ShopItemType>(items.size()), item});
    }
}

}  // namespace

void BuildServices(GameSceneParts& parts) {
    AddSoundManager();
    Object::Create("HapticManager").Add<HapticManager>();
    Object::Create("RVWatchEventData").Add<RVWatchEventData>();
    Object::Create("AdjustEventsManager").Add<AdjustEventsManager>();
    BuildShop();
    BuildFeedbacks(parts);
    BuildAdsContainer();
}

}  // namespace content
