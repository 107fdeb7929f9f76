#pragma once

#include <iosfwd>
#include <map>
#include <string>
#include <vector>

/// Turns small text recipes into the game's sounds and music. docs/sound.md describes the recipes.
namespace synth {

enum class Wave { Sine, Triangle, Saw, Square, Noise };

/// One oscillator of an instrument, with its envelope and filters. Times are seconds and frequencies hertz.
struct Layer {
    Wave wave = Wave::Sine;
    double gain = 1;
    double ratio = 1;     ///< Of the note's frequency.
    double slide = 1;     ///< The pitch starts at this multiple...
    double glide = 0.05;  ///< ...and settles with this time constant.
    double attack = 0.003;
    double decay = 0;  ///< Time constant; 0 holds the level.
    double release = 0.03;
    double lowpass = 0;  ///< 0 is none.
    double sweep = 1;    ///< The low pass starts at this multiple, and settles like the pitch.
    double highpass = 0;
    double fm = 0;       ///< Depth of a modulator, which fades with the note...
    double fmRatio = 1;  ///< ...at this multiple of the frequency.
    double vibrato = 0;  ///< Fraction of the frequency.
    double rate = 5.5;   ///< Of the vibrato.
};

struct Note {
    double start;
    double length;
    double frequency;
};

struct Part {
    std::vector<Layer> layers;
    std::vector<Note> notes;
    double length = 0;
};

struct Recipe {
    std::map<std::string, Part> parts;
    bool loop = false;  ///< Shorter parts repeat to the length of the longest, and tails wrap round.
    double reverb = 0;
    double peakDecibels = -6;

    /// Throws `std::runtime_error`, naming the line.
    static Recipe Parse(std::istream& text);
    double Length() const;
};

}  // namespace synth
