#pragma once

#include <functional>
#include <vector>

#include "services/Prelude.h"

namespace game {
class Figure;
}

namespace game::Tutorial::Scripts {

/// The step-numbered lesson: one long course in placing, turning, rerolling, merging and fighting. The director holds
/// and starts it, but it has a hand, texts and blockers of its own.
///
/// The numbers are names. They are played in the order 1, 2, 2_2, 3, 4, 5, 6_2, 8, 11, 11_2, 12, 10, then the first
/// wave, 9, 14, 15, 16, 17. No field holds the step: it is whatever the lesson listens to. When a figure that a step
/// needs is gone, the lesson logs that and ends, and the level goes on without it.
class Tutorial1 : public Tracked {
public:
    /// The one level whose table suits it: figures turn, slots keep their order, and only a wave's end deals.
    static constexpr int Level = 3;
    static constexpr float MergeInfoScale = 1.4066f;

    /// Start cells.
    const Vec2i _firstFigurePlace{6, 2}, _secondFigurePlace{4, 2}, _thirdFigurePlace{2, 2};
    const Vec2i _fifthFigurePlace{3, 5}, _sixthFigurePlace{6, 5}, _mergeFigurePlace{1, 5};

    Ref<Object> Table;  ///< Its first three children are the slots.
    Ref<Object> TutorialPanel;
    Ref<Object> Castle;
    /// Scenery of the lesson's own. A scene whose skin provides it leaves these empty.
    Ref<Object> Level1Env, TutorialCastleGround, GameplayCastleGround, BlockPlaceTut1;
    Ref<Object> CutOutMask;
    Ref<Object> Sensor;         ///< Lets a figure be dragged anywhere.
    Ref<Object> SensorBlocker;  ///< In its place: lets it be dragged only along the table.
    Ref<Object> BlockSensor;    ///< Keeps the finger off the board.
    Ref<Object> ShowArea1, ShowArea2, ShowArea3, ShowArea4, ShowArea5, ShowArea6, ShowArea7;
    Ref<Image> Hand;
    std::vector<Ref<Object>> HideOnStartStep1;  ///< The first four come back with the table.
    std::vector<Ref<Object>> TutorialTexts;
    std::vector<Ref<Image>> AimImages;
    Ref<Object> Reroll, RerollBlocker;
    Ref<Button> RerollFree;
    Ref<Object> RerollHandPoint, BattleHandPoint;  ///< On a screen canvas.

    void Start() { Configure(); }
    void ToStep2();
    void ToStep2_2();
    void ToStep3();
    void Step4Completed();

private:
    using Action = void (Tutorial1::*)();
    using FigureField = Ref<Figure> Tutorial1::*;

    /// A step that waits for one figure to be dragged to a place, or onto another figure.
    struct DragStep {
        FigureField figure;
        FigureField partner = nullptr;
        Vec3 Tutorial1::*place = nullptr;  ///< Where there is no partner.
        bool showsHand = true;
        bool checksLater = false;
        bool (Tutorial1::*isDone)() const;
        Action onDragStart;
        Action check;
        Action disable;
        Action next;
    };
    static const DragStep Step3, Step5, Step11, Step11_2, Step12, Step15, Step16;

    // What the steps share (Tutorial1.cpp)

    Ref<Figure> GetTableFigure(int slot) const;
    void ChangeTableItemCollider(int slot, bool enabled);
    void EnableAllTableColliders();
    void DisableFiguresExcept(int except);
    /// And the route open.
    bool IsTableEmpty() const;
    static void SpawnFigures(int first, int second, int third);
    static void LockBoard();
    static void EnableAllFiguresColliders();
    static bool StandsOn(Ref<Figure> figure, Vec2i startCell);
    static float GetMergeScale(const Figure& figure);
    static void MarkForMerge(Figure& figure);
    static void Unmark(Ref<Figure> figure);
    void KeepDragsOnTable(bool keep);
    void ShowText(int index, bool shown = true) { TutorialTexts.at(index)->SetActive(shown); }
    void Focus(int aim, bool aspectRatio = true);
    void EndFocus();
    /// Not once the lesson has been given up.
    Tween After(float seconds, Clock clock, std::function<void()> action);
    /// Runs a step's test in a moment, once for any number of calls until then.
    void CheckSoon(std::function<void()> test);
    /// Or ceases to: on a level-up, a drop on the board and a change of the table.
    void ListenToFigures(Action listener, bool listen = true);
    /// False, with the lesson given up, when one of them is gone.
    bool Require(std::initializer_list<Ref<Figure>> figures, std::string_view complaint = "Couldn't get the figure");
    void GiveUp();

    // The hand and the drag steps (Tutorial1Hand.cpp)

    void HandMoveAnimation(Vec3 startPoint, Vec3 endPoint);
    void HandTap(Vec3 position);
    void DisableHandAndAnimation();
    void StartHandLoop(const DragStep& step);
    void AimHand(const DragStep& step);
    void Arm(const DragStep& step);
    void OnDragStart(const DragStep& step);
    void Check(const DragStep& step);

    // Steps 1 to 8 (Tutorial1Placement.cpp)

    void Configure();
    void DisableStep1();
    void DisableStep2();
    void DisableStep2_2();
    void PlaceOnGrid1() { Arm(Step3); }
    void StartedDragging1() { OnDragStart(Step3); }
    void CheckStep3Completion() { Check(Step3); }
    bool IsStep3Completed() const;
    void DisableStep3();
    void ToStep4();
    void ToStep5();
    void PlaceOnGrid2() { Arm(Step5); }
    void StartedDragging2() { OnDragStart(Step5); }
    void CheckStep5Completion() { Check(Step5); }
    bool IsStep5Completed() const;
    void DisableStep5();
    void ToStep6_2();
    void CheckStep6_2Completion();
    void ToStep8();
    void FreeReroll1();

    // Steps 11 to 12 and 15 to 17 (Tutorial1Merges.cpp)

    void SpawnedFigures();
    void MergeItems1() { Arm(Step11); }
    void StartedDragging4() { OnDragStart(Step11); }
    void CheckStep11Completion() { Check(Step11); }
    bool IsStep11Completed() const;
    void DisableStep11();
    void ToStep11_2();
    void PlaceOnGrid8() { Arm(Step11_2); }
    void StartedDragging8() { OnDragStart(Step11_2); }
    void CheckStep11_2Completion() { Check(Step11_2); }
    bool IsStep11_2Completed() const { return StandsOn(_mergeFigure1, _mergeFigurePlace); }
    void DisableStep11_2();
    void ToStep12();
    void MergeItems2() { Arm(Step12); }
    void StartedDragging5() { OnDragStart(Step12); }
    void CheckStep12Completion() { Check(Step12); }
    bool IsStep12Completed() const;
    void DisableStep12();
    void ToStep15();
    void MergeItems3() { Arm(Step15); }
    void StartedDragging6() { OnDragStart(Step15); }
    void CheckStep15Completion() { Check(Step15); }
    bool IsStep15Completed() const;
    void DisableStep15();
    void ToStep16();
    void MergeItems4() { Arm(Step16); }
    void StartedDragging7() { OnDragStart(Step16); }
    void CheckStep16Completion() { Check(Step16); }
    bool IsStep16Completed() const;
    void DisableStep16() { Unmark(_mergeFigure5); }
    void ToStep17();
    void CheckStep17Completion();
    /// At least `count` figures on the board are above level 1.
    static bool Level2ItemsMoreThan(int count);

    // Steps 10, 9 and 14 (Tutorial1Battle.cpp)

    void ToStep10();
    void Step10Completed();
    void ToStep11();
    void SpawnedFiguresAfterWave();
    void ConfigureFigures1();
    void ReleaseRefill();
    void StartedDragging_Item_1() {}
    void StartedDragging_Item_2() {}
    void StartedDragging_Item_3() {}
    void Placed_Item_1();
    void Placed_Item_2();
    void Placed_Item_3();
    void CheckStep9Completion();
    void ToStep14();
    void FreeReroll2();

    Ref<Camera> _camera;
    Ref<Figure> _figure1, _figure2, _figure3;
    Ref<Figure> _mergeFigure1, _mergeFigure2, _mergeFigure3, _mergeFigure4, _mergeFigure5, _mergeFigure7, _mergeFigure8;
    Ref<Figure> _dragFigure1, _dragFigure2, _dragFigure3;
    /// The world points of start cells.
    Vec3 _firstFigureEnd{0}, _secondFigureEnd{0}, _thirdFigureEnd{0}, _mergeFigureEnd{0};
    Vec3 _startPoint{0}, _endPoint{0};  ///< Of the hand's stroke, in screen pixels.
    float _delayTime = 0.05f;           ///< Seconds.
    Sequence _sequence;                 ///< The loop of strokes.
    Tween _comingHand;
    Tween _comingCheck;
    std::function<void()> _onStep9Completed;
    bool _hidden1StText = false;
    bool _givenUp = false;
};

}  // namespace game::Tutorial::Scripts
