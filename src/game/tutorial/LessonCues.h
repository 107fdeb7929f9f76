#pragma once

namespace game {

/// One screen of a lesson: its place in one of the director's lists of texts, and that of its spotlight's target in
/// `_aimImages`. The director and the scene's builder both go by these.
struct Cue {
    int text;
    int aim;
};

namespace cues {

inline constexpr Cue NextItem{2, 21};  ///< Of `tutorial2Texts`.
inline constexpr Cue Reroll{2, 3};     ///< Of `tutorial3Texts`.

// Of `tutorial4Texts`
inline constexpr Cue Fire{0, 5};
inline constexpr Cue Slow{1, 6};
inline constexpr Cue Gate{2, 7};
inline constexpr int HammerText = 3;
inline constexpr Cue Mine{4, 9};
inline constexpr Cue Poison{5, 10};
inline constexpr Cue Entrance{6, 11};
inline constexpr Cue Spike{7, 12};
inline constexpr Cue NewBlock{8, 13};
inline constexpr Cue CannonBoost{9, 14};
inline constexpr Cue Freeze{10, 15};
inline constexpr Cue PortalIn{11, 16};
inline constexpr Cue PortalOut{12, 17};
inline constexpr Cue EnemyCannon{13, 18};
inline constexpr Cue Speed{14, 20};

}  // namespace cues
}  // namespace game
