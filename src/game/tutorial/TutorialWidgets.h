#pragma once

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PointerHandlers.h"
#include "services/Prelude.h"

/// The small parts of the lessons' screens.
namespace game {

/// Pops its object in from nothing whenever it is shown.
class Helper : public Component {
public:
    float scale = 1;
    float time = 0.2f;  ///< Seconds.
    float delayTime = 0;

private:
    void OnCreate() override { GetObject().SetLocalScale(0); }
    void OnEnable() override;
    void OnDisable() override { GetObject().SetLocalScale(0); }
};

/// Keeps a screen's button deaf for a moment after it first appears, so that a stray tap does not skip it.
class TutorialBlackScreen : public Component {
public:
    Ref<Button> btn;
    float delay = 0.5f;  ///< Unscaled seconds.

private:
    void OnCreate() override;
};

/// Clicks its object's button already when the finger comes down.
class TutorialButtonClick : public Component, public IPointerHandler {
public:
    void HandlePointerDown(const PointerEvent& event) override;

private:
    void OnCreate() override;

    Ref<Button> button;
};

/// Marks an object; it does nothing.
class TutorialTest : public Component {};

/// Marks what only a lesson shows: one of its screens, or its hand.
class LessonPart : public Listed<LessonPart> {};

/// Keeps the controls of its object deaf while any `LessonPart` is shown.
class ShutDuringLessons : public Component {
private:
    void OnCreate() override;
    void LateUpdate() override;

    Ref<CanvasGroup> _group;
};

/// Lays its object on a cell of the board whenever it is shown.
class TargetArea : public Component {
public:
    Vec2i startCell{0};

private:
    void OnEnable() override;
};

/// Keeps a speech bubble above or below a rectangle and on the screen, with its tail towards that rectangle.
class PointingBubble : public Component {
public:
    Ref<RectTransform> target;
    Ref<Object> tail;
    bool above = true;

private:
    void LateUpdate() override;
};

}  // namespace game
