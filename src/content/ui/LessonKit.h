#pragma once

#include <vector>

#include "content/ui/Modal.h"

/// The pieces that the lessons' screens are made of.
namespace content::ui {

/// An unseen target for the spotlight, whose hole takes the shape of `sprite`. It stays where a lesson puts it.
Image& Aim(Object& parent, Vec2 size, std::string sprite = "circle");
/// One that finds an element of a screen canvas, or an object of the world, whenever it is lit.
Image& AimAt(Object& parent, Object& target, Vec2 size, std::string sprite = "circle");

/// A hidden pointing hand, whose position is its fingertip. Its animator has the flag "tap".
Image& AddHand(Object& panel);

struct Speech {
    std::string title;
    std::string text;  ///< Two lines at most.
    std::string icon;
};

/// A hidden screen with nothing in it yet: an entry of one of the director's lists of texts.
Object& LessonScreen(Object& tutorialPanel, std::string name);
/// A bubble that pops in at a fixed place.
Object& Say(Object& screen, const Speech& speech, Vec2 anchor, Vec2 offset);
/// A bubble that points at `aim`: from above with its tail down, from below with its tail up.
Object& Say(Object& screen, const Speech& speech, Image& aim, Tail tail);
/// Makes the whole screen a button named "Continue", and says so below the bubble, or above one that points down.
Button& TapToContinue(Object& screen, Object& bubble);
/// Takes the finger, and does nothing with it.
Object& Blocker(Object& parent, std::string name, const Box& box = Fill());

/// A hidden mark on the board's cells that a figure of that shape covers from `startCell`.
Object& TargetMarker(Object& parent, const std::vector<Vec2i>& shape, Vec2i startCell);

}  // namespace content::ui
