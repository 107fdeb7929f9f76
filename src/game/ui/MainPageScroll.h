#pragma once

#include "services/Prelude.h"

namespace engine {
class ScrollView;
}

namespace game {

/// Slides the main menu to one of its five pages.
class MainPageScroll : public Component {
public:
    static inline Ref<MainPageScroll> instance;

    Ref<ScrollView> scrollRect;

    void Shop() { SlideTo(0); }
    void Weaponry() { SlideTo(0.25f); }
    void Main() { SlideTo(0.5f); }
    void Upgrade() { SlideTo(0.75f); }
    void LeaderBoard() { SlideTo(1); }

private:
    void OnCreate() override;
    void SlideTo(float position);
};

/// The main menu's way into the game.
class MainScene : public Component {
public:
    void StartButton();
};

}  // namespace game
