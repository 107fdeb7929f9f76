/*
 * Turns a text of one instruction per line into a Recipe of named parts, each with its layers of
 * sound and its notes timed in seconds. Parse hands each line to ReadLine, which picks a reader by
 * the first word, and the readers then take the rest from the same stream, left to right. The
 * order of lines counts: a part needs a voice before it is played, and a tempo holds only for the
 * play lines after it. A line that can't be read ends the parse with an error that carries its
 * number.
 */
#include "synth/Recipe.h"

#include <algorithm>
#include <cmath>
#include <istream>
#include <sstream>
#include <stdexcept>

namespace synth {
namespace {

template <class Value>
const Value& Named(const std::map<std::string, Value>& table, const std::string& name) {
    // Checked first because at() would throw std::out_of_range, which is no std::runtime_error and
    // would pass by the catch in Parse without a line number.
    if (!table.contains(name)) throw std::runtime_error("\"" + name + "\" means nothing here");
    return table.at(name);
}

double ReadNumber(std::istream& words) {
    double number = 0;
    if (!(words >> number)) throw std::runtime_error("a number is missing");
    return number;
}

// Gives an empty word at the end of the line, which ReadLine takes for a blank line and Named
// refuses.
std::string ReadWord(std::istream& words) {
    std::string word;
    words >> word;
    return word;
}

/// Of "A4", "F#3" or "Bb2"; "x" is a hit without a pitch of its own.
double Frequency(const std::string& name) {
    if (name == "x") return 440;
    // A letter's place in this string is its distance from C in semitones, the spaces being the
    // notes between: F is 5, A is 9.
    const std::size_t letter = name.empty() ? name.npos : std::string("C D EF G A B").find(name[0]);
    if (letter == name.npos || name.size() < 2 || !std::isdigit(name.back()))
        throw std::runtime_error(name + " is no note");
    const int accidental = name[1] == '#' ? 1 : name[1] == 'b' ? -1 : 0;
    // F#3 gives 5 + 1 - 12 - 9 = -15 semitones, so about 185 Hz.
    const int fromA4 = static_cast<int>(letter) + accidental + 12 * (name.back() - '4') - 9;
    return 440 * std::exp2(fromA4 / 12.0);
}

Layer ReadLayer(std::istream& words) {
    static const std::map<std::string, Wave> waves{{"sine", Wave::Sine},
                                                   {"triangle", Wave::Triangle},
                                                   {"saw", Wave::Saw},
                                                   {"square", Wave::Square},
                                                   {"noise", Wave::Noise}};
    static const std::map<std::string, double Layer::*> fields{
        {"gain", &Layer::gain},         {"ratio", &Layer::ratio},     {"slide", &Layer::slide},
        {"glide", &Layer::glide},       {"attack", &Layer::attack},   {"decay", &Layer::decay},
        {"release", &Layer::release},   {"lowpass", &Layer::lowpass}, {"sweep", &Layer::sweep},
        {"highpass", &Layer::highpass}, {"fm", &Layer::fm},           {"fmratio", &Layer::fmRatio},
        {"vibrato", &Layer::vibrato},   {"rate", &Layer::rate}};
    Layer layer{.wave = Named(waves, ReadWord(words))};
    for (std::string name; words >> name;) layer.*Named(fields, name) = ReadNumber(words);
    return layer;
}

void ReadNotes(std::istream& words, Part& part, double secondsPerBeat) {
    if (part.layers.empty()) throw std::runtime_error("the instrument has no voice yet");
    const double step = ReadNumber(words) * secondsPerBeat;
    // Nothing is held yet, so a "-" that opens a line is silence and doesn't lengthen the chord of
    // the line before.
    std::size_t firstHeld = part.notes.size();
    for (std::string word; words >> word;) {
        if (word == "|") continue;
        // A "." adds no note but moves this past the last one, so that neither it nor a "-" after
        // it lengthens anything.
        if (word != "-") firstHeld = part.notes.size();
        std::istringstream chord(word == "-" || word == "." ? "" : word);
        for (std::string name; std::getline(chord, name, '+');) part.notes.push_back({part.length, 0, Frequency(name)});
        // In an empty part with steps of 0.25 s, "A4 - . C5" gives A4 from 0 for 0.5 s and C5 from
        // 0.75 s for 0.25 s.
        for (std::size_t held = firstHeld; held < part.notes.size(); ++held) part.notes[held].length += step;
        part.length += step;
    }
}

void ReadLine(std::istream& words, Recipe& recipe, double& secondsPerBeat) {
    const std::string keyword = ReadWord(words);
    if (keyword == "voice") {
        Part& part = recipe.parts[ReadWord(words)];
        part.layers.push_back(ReadLayer(words));
    } else if (keyword == "play") {
        ReadNotes(words, recipe.parts[ReadWord(words)], secondsPerBeat);
    } else if (keyword == "tempo") {
        secondsPerBeat = 60 / ReadNumber(words);
    } else if (keyword == "loop") {
        recipe.loop = true;
    } else if (keyword == "reverb") {
        recipe.reverb = ReadNumber(words);
    } else if (keyword == "peak") {
        recipe.peakDecibels = ReadNumber(words);
    } else if (!keyword.empty() && keyword[0] != '#') {
        throw std::runtime_error("\"" + keyword + "\" means nothing here");
    }
}

}  // namespace

Recipe Recipe::Parse(std::istream& text) {
    Recipe recipe;
    double secondsPerBeat = 1;
    int number = 1;
    for (std::string line; std::getline(text, line); ++number) {
        try {
            std::istringstream words(line);
            ReadLine(words, recipe, secondsPerBeat);
        } catch (const std::runtime_error& error) {
            throw std::runtime_error("line " + std::to_string(number) + ": " + error.what());
        }
    }
    if (recipe.Length() <= 0) throw std::runtime_error("nothing is played");
    for (const auto& [name, part] : recipe.parts) {
        // The remainder is taken to the nearest multiple, so rounding to either side passes: 8 s
        // over 2 s leaves 0, while 8 s over 3 s leaves -1. A part with a voice but no steps played
        // has length 0 and fails too.
        const bool fits = part.length > 0 && std::abs(std::remainder(recipe.Length(), part.length)) < 1e-4;
        if (recipe.loop && !fits)
            throw std::runtime_error(name + " does not fit into the loop a whole number of times");
    }
    return recipe;
}

double Recipe::Length() const {
    double longest = 0;
    for (const auto& [name, part] : parts) longest = std::max(longest, part.length);
    return longest;
}

}  // namespace synth
