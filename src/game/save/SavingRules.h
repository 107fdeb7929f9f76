#pragma once

namespace game {

struct Saving;

/// Makes sure that a full record can be restored onto the level being played: a stored text may have been cut short,
/// edited, or written for another design of the level. Throws `std::runtime_error` with the first fault, and leaves
/// the game as it was.
void CheckSaving(const Saving& saving);

}  // namespace game
