#pragma once

namespace playtest {

class Session;

/// Does what a lesson's hand shows, going only by where it is seen: taps where it taps, or drags along its next stroke.
/// False, with nothing done, when no hand is on the screen.
bool FollowHand(Session& session);
/// Taps texts away and follows the hand, until the lesson has asked for nothing for a while.
void FollowLesson(Session& session);

}  // namespace playtest
