#pragma once

#include "services/Prelude.h"

namespace engine {
class CameraBrain;
}

namespace game {

/// Directs the lessons, and on every level moves the scene between the preparation view and the battle view.
class TutorialManager : public Component {
public:
    static inline Ref<TutorialManager> Instance;

    Ref<Object> tutorialPanel;

    Ref<CameraBrain> camera;
    Ref<Button> battleBTN;
    Ref<Image> _battleBtnImg;
    Ref<Object> TableParent;
    Ref<Object> nextItemHolder;
    Ref<Object> blocksContainer;

    void OpenTutorialPanel();
    void CloseTutorialPanel();
    void CloseSpeedBtn();

    // The view switch (TutorialManagerView.cpp)

    void CameraSettings();
    /// Back to the preparation view.
    void ChangeCam();

private:
    void OnCreate() override;
    void Start() override;

    void ShowBattleView();
    void ShowTableAndBattleButton(bool shown);
    Tween SlideFurniture(float tableX, float holderX, float buttonY);
    void SwitchCameras(bool battle);

    std::vector<Tween> _slides;
};

}  // namespace game
