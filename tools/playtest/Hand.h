#pragma once

namespace playtest {

class Session;

/// Does what a lesson's hand shows, going only by where it is seen: taps where it taps, or drags along its next stroke.
/// False, with nothing done, when no hand is on the screen.
bool FollowHand(Session& session);

}  // namespace playtest
