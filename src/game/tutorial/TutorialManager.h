#pragma once

#include <vector>

#include "game/tutorial/LessonCues.h"
#include "services/Prelude.h"

namespace engine {
class CameraBrain;
}

namespace game {

class Booster;
class Figure;

namespace Tutorial::Scripts {
class Tutorial1;
}

/// Directs the lessons, and on every level moves the scene between the preparation view and the battle view.
///
/// The level's number picks the lesson. A lesson is a chain of methods: each step shows what it needs and hands on to
/// the next through a bus event, a figure's callback, a delay or a button of the scene.
class TutorialManager : public Component {
public:
    using Step = void (TutorialManager::*)();

    static inline Ref<TutorialManager> Instance;

    // The hand

    Ref<Image> hand;     ///< Its position is the fingertip. Its animator has the flag "tap".
    Sequence sequence;   ///< The loop of strokes.
    Tween tween;         ///< A start of that loop that is still to come.
    Vec3 startPoint{0};  ///< Of a stroke, in screen pixels.
    Vec3 endPoint{0};
    float delayTime = 0.05f;  ///< Unscaled seconds before a drag step's hand appears.

    // The panel, the spotlight and the texts

    Ref<Object> tutorialPanel;  ///< Unseen itself; holds the texts and the hand.
    Ref<Object> tutorialPopUp;
    Ref<Object> _cutOutMask;  ///< The dim layer around the spotlight.
    std::vector<Ref<Image>> _aimImages;
    std::vector<Ref<Object>> tutorial1Texts, tutorial2Texts, tutorial3Texts, tutorial4Texts;
    /// Lies over the boosters, whose block could take the place of the lesson's.
    Ref<Object> placementHint;

    // What lets the finger in or keeps it out

    Ref<Object> sensor;              ///< Without it no figure can be dragged.
    Ref<Object> tableSensor;         ///< Without it no figure goes from the board back to the table.
    Ref<Object> blockSensor;         ///< Covers the buttons below the table.
    Ref<Object> blockerSensor;       ///< In place of `sensor`, lets a figure be dragged over the table only.
    Ref<Object> blockerTableSensor;  ///< Covers the table.

    // Where a lesson wants a figure

    Ref<Object> showArea1, showArea3, showArea3_2, showAreaLevel4, showAreaLevel4Step2;
    Ref<Object> showArea13, showArea15, showArea20, showArea30, showAreaSpike;
    Ref<Object> showAreaFigure1, showAreaFigure2, showAreaFigure3;
    Ref<Object> showArea2Figure1, showArea2Figure2, showArea2Figure3;
    Ref<Object> showArea3Figure1, showArea3Figure2, showArea3Figure3;
    std::vector<Ref<Object>> level2SecondAreas;  ///< Take the places of `showAreaFigure1` to 3 for the second wave.
    Ref<Object> blockPlace, blockPlaceTut1;

    // The rest of the scene

    Ref<Camera> _camera;
    Ref<CameraBrain> camera;
    std::vector<Ref<Object>> blockedObjects1;  ///< Level 1 reveals them one by one.
    Ref<Object> level1Env, level1BG, _castle, _castleGround, outline, outline2;
    Ref<Object> TableParent, blocksContainer, nextItemHolder;
    std::vector<Ref<Object>> Grid;  ///< Hidden while the next figure is explained.
    Ref<Button> battleBTN, rerollBTN, settingsBtn, settingsBtn2;
    Ref<RectTransform> battleBTNRect, rerollBTNRect;
    Ref<Image> _battleBtnImg;
    Ref<Object> rerollFree;     ///< The reroll's price, which a free one hides...
    Ref<Object> rerollFreeTag;  ///< ...to show this.
    Ref<Object> speedBtn;
    Ref<Booster> newBlock, cannonBoost, freeze;

    /// The figures that the running lesson follows.
    Ref<Figure> figure, figureMerge, dragFigure1, dragFigure2, dragFigure3;

    // Steps that all lessons share

    void OpenTutorialPanel();
    void CloseTutorialPanel();
    void CloseTutorialPopUp();
    /// Puts the spotlight on that one of `_aimImages`.
    void Focus(int aim);
    /// The same, with the dim layer.
    void DimAround(int aim);
    void FixPlacesOrder();

    // The hand (TutorialManagerHand.cpp)

    static Vec3 GetHandPoint(int x, Vec3 offset);
    /// The screen point of the figure's middle.
    Vec3 GrabPoint(const Figure& grabbed) const;
    /// Where on the screen the finger must let go for the figure to get that start cell.
    Vec3 DropPoint(const Figure& dropped, Vec2i startCell) const;
    void StartPoint();
    /// Strokes from `figureMerge` to `endPoint`, after a moment.
    void StartHandAnimation();
    /// Strokes from that figure to `endPoint`, after that many unscaled seconds and once the figure is at rest.
    void ShowHandAfter(float seconds, Ref<Figure> from);
    /// Strokes from `startPoint` to `endPoint`, from now on.
    void StartHandLoop();
    void HandMoveAnimation(Vec3 from, Vec3 to);
    void HandTap(Vec3 pos);
    void HideHand();
    /// Also calls off a start that is still to come.
    void StopHandAnimation();

    // Level 1: the first block and the first battle (TutorialManagerLevel1.cpp)

    Routine Tutorial1();
    void Tutorial1Step2();
    void Tutorial1Step3();
    void Tutorial1Step4();
    void Tutorial1Step5();
    void OffTutorial1() { tutorial1Texts.at(0)->SetActive(false); }
    void OffTutorial1Step2();
    void OffTutorial1Step3();
    void Tut1();
    void OffTut1();
    void OnCompleteTutorial1();

    // Level 2: a maze (TutorialManagerLevel2.cpp)

    void Tutorial2Level2();
    void Tut2();
    void OffTut2OnDrag() { AwaitDrop(&TutorialManager::OffTut2OnDrag, &TutorialManager::OffTut2); }
    void OffTut2();
    void Tut2Block2();
    void OffTut2Block2OnDrag() { AwaitDrop(&TutorialManager::OffTut2Block2OnDrag, &TutorialManager::OffTut2Block2); }
    void OffTut2Block2();
    void Tut2Block3();
    void OffTut2Block3OnDrag() { AwaitDrop(&TutorialManager::OffTut2Block3OnDrag, &TutorialManager::OffTut2Block3); }
    void OffTut2Block3();
    void Tutorial2Wave2Step2();
    /// Ends the lesson once the table is empty and the route open.
    void Check();
    void OnCompleteLevel1();

    // Level 3: turning and merging (TutorialManagerLevel3.cpp, TutorialManagerMerge.cpp)

    void Tutorial3Rotate();
    void OnCompleteRotate();
    void Tut4Step2();
    void Tut4();
    void OffTutorial4();
    void Tut3_2();
    void OffTutorial3_2();
    void OnTutorial3Wave2();
    void Tutorial2();
    void Tutorial2Step2();
    /// No level uses these four.
    void OnCompleteTutorial2();
    void OffMerge();
    void Tutorial3();
    void OffTutorial3();

    // The next figure, double speed and the boosters (TutorialManagerBoosters.cpp)

    void NextItemShown();
    void CloseSpeedBtn();
    void CloseNewBlockBooster();
    void CloseCannonBoostTutorial();
    void CloseFreezeTutorial();

    // The board's mechanics (TutorialManagerMechanics.cpp): the mine on level 10, fire on 15, poison on 20, the slow
    // cell on 30, spikes on 40, an entrance on 50 and the portals on 60. No level starts the last two.

    void Level13MineTutorial() { OpenPlacement(MineLesson); }
    void OffLevel13Tutorial() { ClosePlacementText(MineLesson); }
    void Tutorial13Step2() { AskForPlacement(MineLesson); }
    void Tut13() { ShowPlacement(MineLesson); }
    void OffTutorial13() { CheckPlacement(MineLesson); }

    void Level10CellTutorial() { OpenPlacement(FireLesson); }
    void OffLevel10Tutorial() { ClosePlacementText(FireLesson); }
    void Tutorial15Step2() { AskForPlacement(FireLesson); }
    void Tut15() { ShowPlacement(FireLesson); }
    void OffTutorial15() { CheckPlacement(FireLesson); }

    void Level20PoisonTutorial() { OpenPlacement(PoisonLesson); }
    void OffLevel20Tutorial() { ClosePlacementText(PoisonLesson); }
    void Tutorial20Step2() { AskForPlacement(PoisonLesson); }
    void Tut20() { ShowPlacement(PoisonLesson); }
    void OffTutorial20() { CheckPlacement(PoisonLesson); }

    void Level30SlowTutorial() { OpenPlacement(SlowLesson); }
    void OffLevel30Tutorial() { ClosePlacementText(SlowLesson); }
    void Tutorial30Step2() { AskForPlacement(SlowLesson); }
    void Tut30() { ShowPlacement(SlowLesson); }
    void OffTutorial30() { CheckPlacement(SlowLesson); }

    void SpikeTutorial() { OpenPlacement(SpikeLesson); }
    void OffSpikeTutorial() { ClosePlacementText(SpikeLesson); }
    void TutorialSpikeStep2() { AskForPlacement(SpikeLesson); }
    void TutSpike() { ShowPlacement(SpikeLesson); }
    void OffTutorialSpike() { CheckPlacement(SpikeLesson); }

    void Level30EntranceTutorial();
    void OffLevel30EntranceTutorial() { CloseExplanation(cues::Entrance); }
    void PortalTutorial();
    void PortalTutorial2();
    void OffPortalTutorial();
    void EnemyCannonTutorial();
    void OffEnemyCannonTutorial() { CloseExplanation(cues::EnemyCannon); }
    void Level36GateTutorial();
    void OffLevel26Tutorial() { CloseExplanation(cues::Gate); }

    // Lessons that no level starts (TutorialManagerSpare.cpp)

    /// Starts the merge hint.
    void Add();
    void MergeLevel2Blocks();
    /// Closes the merge hint once the table is empty.
    void Check3();
    /// Offers a free reroll. It expects an empty table, and nothing in the holder.
    void RerollTut();
    /// Deals the free reroll's three figures, each with a place of its own.
    void OnCompleteTutorial6();
    /// It expects a hammer in the middle slot.
    void TutorialHammer();
    void TutorialHammerStep1();
    void OffTutorialHammerStep1();
    void OffTutorial2();

    // The step-numbered lesson (steps/TutorialManagerSteps.cpp)

    /// Only in a scene whose level asks for it; the level's usual lessons then stay away.
    std::shared_ptr<Tutorial::Scripts::Tutorial1> _tutorial1;
    void ToStep2();
    void ToStep2_2();
    void ToStep3();

    // The view switch (TutorialManagerView.cpp)

    void CameraSettings();
    /// Back to the preparation view.
    void ChangeCam();

private:
    void OnCreate() override;
    void Start() override;
    void Update() override;
    Routine StartLesson();
    void StartFirstLesson(int level);
    void StartLaterLesson(int level);
    static bool AreMainSlotsEmpty();

    // What the lessons share (TutorialManagerDrag.cpp)

    Tween After(float seconds, Tween::Action action, Clock clock = Clock::Unscaled);
    /// Brings the battle button up from below the screen.
    void RaiseBattleButton();
    /// Switches the touches of the table's first three slots.
    static void OpenSlots(bool first, bool second, bool third);
    /// Whether the figure has been put down on the marker.
    static bool StandsOn(Ref<Figure> candidate, Ref<Object> marker);
    /// A drag step is three methods, each built on one of the next three. This one shows the way after `delay`, and
    /// has `onDrag` called when a drag starts.
    void ShowDrag(Ref<Figure> dragged, Ref<Object> marker, float delay, Step onDrag);
    /// Puts the hand away, and has `onDrop` called when the finger lets go.
    void AwaitDrop(Step onDrag, Step onDrop);
    /// True, with the figure locked, when it stands on the marker; otherwise calls `show` again.
    bool CheckDrop(Ref<Figure> dragged, Ref<Object> marker, Step onDrop, Step show);

    void DressLevel1();
    void OffTutorial1Wave2() { AwaitDrop(&TutorialManager::OffTutorial1Wave2, &TutorialManager::OffTut1); }
    void OffTutorial1Step4() { tutorial1Texts.at(3)->SetActive(false); }
    void OffTutorial1Step5();

    Routine CheckHand2();
    void MoveOnToWall(int slot, Ref<Object> marker);
    void Tutorial2Wave2();
    void DealSecondWave();
    void PointAtNextArea();
    void ShowAreaFigure1() { showAreaFigure1->SetActive(true); }
    void ShowAreaFigure2() { showAreaFigure2->SetActive(true); }
    void ShowAreaFigure3() { showAreaFigure3->SetActive(true); }
    void ClearAreaFigure1();
    void ClearAreaFigure2();
    void ClearAreaFigure3();
    void OffTutorial1Wave2Step2() { tutorial1Texts.at(5)->SetActive(false); }

    void OffTut4() { AwaitDrop(&TutorialManager::OffTut4, &TutorialManager::OffTutorial4); }
    void OffTut3_2() { AwaitDrop(&TutorialManager::OffTut3_2, &TutorialManager::OffTutorial3_2); }
    void PlaceFigureOnGridThenRotate();
    bool IsFigure2In3_2Location() const;
    void RotatedFigure3_2();
    void RemoveMergeInfoFromFigures();
    void AfterRotateAndAddFigureToGrid();
    void RemoveMergeInfoFromFigure();
    void Merge2();
    void Merge3();
    void OnCompleteMerge();
    void PointAtNextMerge();

    void ShowNextItemLevel4();
    void ShowTableControls(bool shown);
    void SpeedTut();
    Routine OpenSpeedLesson();
    void NewBlockBoosterTutorial();
    void CheckTablesForNewBlockBooster();
    void IntroduceNewBlockBooster();
    /// Runs the timer on by one step; true once.
    bool IsBoosterLessonDue(float gameSeconds);
    void CannonBoostTutorial();
    void FreezeTutorial();
    void OpenBoosterLesson(Cue cue, Booster& booster);
    /// False when that lesson is not open.
    bool CloseBoosterLesson(Cue cue);
    void PauseForLesson(bool paused);
    void LockSettings(bool locked);
    void TapOn(Cue cue);

    struct PlacementLesson;
    static const PlacementLesson MineLesson, FireLesson, PoisonLesson, SlowLesson, SpikeLesson;
    void OpenPlacement(const PlacementLesson& lesson);
    void ClosePlacementText(const PlacementLesson& lesson);
    void AskForPlacement(const PlacementLesson& lesson);
    void ShowPlacement(const PlacementLesson& lesson);
    void OnPlacementDrag(const PlacementLesson& lesson);
    void CheckPlacement(const PlacementLesson& lesson);
    void OffTut13() { OnPlacementDrag(MineLesson); }
    void OffTut15() { OnPlacementDrag(FireLesson); }
    void OffTut20() { OnPlacementDrag(PoisonLesson); }
    void OffTut30() { OnPlacementDrag(SlowLesson); }
    void OffTutSpike() { OnPlacementDrag(SpikeLesson); }
    /// Lights a spot of the board and shows the cue's text.
    void Explain(Cue cue, Vec3 worldPoint);
    void HideExplanation(Cue cue);
    void CloseExplanation(Cue cue);

    void ShowRerollAsFree(bool free);
    void ShowArea2Figure1() { showArea2Figure1->SetActive(true); }
    void ShowArea2Figure2() { showArea2Figure2->SetActive(true); }
    void ShowArea2Figure3() { showArea2Figure3->SetActive(true); }
    void ClearArea2Figure1();
    void ClearArea2Figure2();
    void ClearArea2Figure3();

    void ShowBattleView();
    void ShowTableAndBattleButton(bool shown);
    Tween SlideFurniture(float tableX, float holderX, float buttonY);
    void SwitchCameras(bool battle);

    std::vector<Tween> _slides;
    float cannonBoostTutTimer = 0;  ///< Game seconds of the first wave, for both battle boosters.
    bool isWaveStarted = false;
};

}  // namespace game
