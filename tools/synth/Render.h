#pragma once

#include <iosfwd>
#include <vector>

#include "synth/Recipe.h"

namespace synth {

inline constexpr int SampleRate = 44100;

/// Mono samples, scaled to the recipe's peak.
std::vector<double> Render(const Recipe& recipe);
/// As 16-bit PCM.
void WriteWav(const std::vector<double>& samples, std::ostream& file);

}  // namespace synth
