#include "game/ui/MainPageScroll.h"

#include "engine/scene/Scenes.h"
#include "engine/ui/ScrollView.h"

namespace game {

void MainPageScroll::OnCreate() {
    if (!instance) instance = this;
    scrollRect->SetNormalizedPosition({0.5f, 0});
    Main();
}

void MainPageScroll::SlideTo(float position) {
    ScrollView& view = *scrollRect;
    tween::Kill(view);
    tween::Float(view, view.NormalizedPosition().x, position, 0.3f, [&view](float x) {
        view.SetNormalizedPosition({x, 0});
    });
}

void MainScene::StartButton() {
    scenes::Load(1);
}

}  // namespace game
