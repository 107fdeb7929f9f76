/*
 * Mixes a recipe into one buffer of samples and writes such buffers as WAV. Each layer of each
 * note is added to the shared mix, reverb runs over the sum, and scaling comes last, so the peak
 * setting covers the echoes too. Phases are counted in cycles, not radians. In a loop, positions
 * wrap round the mix, which lets tails sound over its start.
 */
#include "synth/Render.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <ostream>
#include <random>

namespace synth {
namespace {

using Samples = std::vector<double>;

constexpr double Tau = 2 * std::numbers::pi;
constexpr double TailSeconds = 3;
constexpr double Silence = 0.001;  ///< Of the peak.

std::size_t ToSamples(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * SampleRate));
}

// Two one-pole smoothers in series. They carry state from sample to sample, so each signal needs
// its own instance, while the cutoff may change on every call.
class LowPass {
public:
    double Filter(double input, double cutoff) {
        const double share = 1 - std::exp(-Tau * cutoff / SampleRate);
        _first += (input - _first) * share;
        return _second += (_first - _second) * share;
    }

private:
    double _first = 0;
    double _second = 0;
};

/// A ramp whose jump is rounded over two samples, which keeps high notes from aliasing.
double Saw(double phase, double advance) {
    phase -= std::floor(phase);
    const double after = std::max(0.0, 1 - phase / advance);
    const double before = std::max(0.0, 1 - (1 - phase) / advance);
    return 2 * phase - 1 + after * after - before * before;
}

// Expects `advance` in cycles per sample. The square is the difference of two saws half a cycle
// apart, so it inherits their rounded jumps: at phase 0.25 it is 0.5 - (-0.5) = 1.
double Oscillate(Wave wave, double phase, double advance, std::minstd_rand& noise) {
    switch (wave) {
        case Wave::Sine: return std::sin(Tau * phase);
        case Wave::Triangle: return 4 * std::abs(phase + 0.25 - std::round(phase + 0.25)) - 1;
        case Wave::Saw: return Saw(phase, advance);
        case Wave::Square: return Saw(phase + 0.5, advance) - Saw(phase, advance);
        case Wave::Noise: return 2.0 * noise() / noise.max() - 1;
    }
    return 0;
}

void AddNote(const Layer& layer, const Note& note, Samples& mix) {
    const std::size_t first = ToSamples(note.start);
    // Seeding from the start position makes every render of a recipe give the same noise.
    std::minstd_rand noise(static_cast<std::uint32_t>(first) * 7919 + 12345);
    LowPass lowpass, rumble;
    double phase = 0;
    for (std::size_t i = 0; i < ToSamples(note.length + layer.release); ++i) {
        const double t = static_cast<double>(i) / SampleRate;
        // Falls from 1 towards 0, so a power of it settles at 1: a slide of 2 starts an octave up
        // and is at about 1.29 after one `glide`.
        const double unsettled = std::exp(-t / layer.glide);
        const double fading = layer.decay > 0 ? std::exp(-t / layer.decay) : 1;
        const double wobble = 1 + layer.vibrato * std::sin(Tau * layer.rate * t);
        const double advance = note.frequency * layer.ratio * std::pow(layer.slide, unsettled) * wobble / SampleRate;
        const double bend = layer.fm * fading * std::sin(Tau * phase * layer.fmRatio) / Tau;

        double value = Oscillate(layer.wave, phase + bend, advance, noise);
        if (layer.lowpass > 0) value = lowpass.Filter(value, layer.lowpass * std::pow(layer.sweep, unsettled));
        if (layer.highpass > 0) value -= rumble.Filter(value, layer.highpass);
        // The release begins at `note.length`; before that the second factor is clamped to 1.
        const double edges =
            std::min(t / layer.attack, 1.0) * std::clamp(1 - (t - note.length) / layer.release, 0.0, 1.0);
        mix[(first + i) % mix.size()] += value * edges * fading * layer.gain;
        // Summing the steps, rather than multiplying time by frequency, keeps the wave continuous
        // while the pitch moves.
        phase += advance;
    }
}

/// Damped echoes of unrelated lengths. A loop is run through twice, so that its end rings on into its start.
void AddReverb(Samples& mix, double amount, bool loop) {
    const Samples dry = mix;
    for (const std::size_t delay : {1433, 1699, 1949, 2237, 2579, 2887}) {
        Samples line(delay);
        LowPass damping;
        const std::size_t warmUp = loop ? dry.size() : 0;
        for (std::size_t i = 0; i < warmUp + dry.size(); ++i) {
            // Still holds what was stored `delay` samples ago, so it must be read before it is
            // overwritten. The feedback of 0.74 is below 1, which makes the echoes die away.
            double& slot = line[i % delay];
            if (i >= warmUp) mix[i - warmUp] += slot * amount / 3;
            slot = damping.Filter(dry[i % dry.size()] + slot * 0.74, 6000);
        }
    }
}

void Put(std::ostream& file, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) file.put(static_cast<char>(value >> 8 * i));
}

}  // namespace

Samples Render(const Recipe& recipe) {
    Samples mix(ToSamples(recipe.Length() + (recipe.loop ? 0 : TailSeconds)));
    for (const auto& [name, part] : recipe.parts) {
        // A part of 2 seconds in a loop of 8 is played 4 times.
        const long passes = recipe.loop ? std::lround(recipe.Length() / part.length) : 1;
        for (long pass = 0; pass < passes; ++pass) {
            for (Note note : part.notes) {
                note.start += static_cast<double>(pass) * part.length;
                for (const Layer& layer : part.layers) AddNote(layer, note, mix);
            }
        }
    }
    if (recipe.reverb > 0) AddReverb(mix, recipe.reverb, recipe.loop);

    const auto [lowest, highest] = std::ranges::minmax(mix);
    // The floor avoids dividing by zero when the mix is silent.
    const double peak = std::max({-lowest, highest, 1e-9});
    while (!recipe.loop && !mix.empty() && std::abs(mix.back()) < peak * Silence) mix.pop_back();
    // Decibels to amplitude: -6 gives a peak of about 0.5.
    for (double& sample : mix) sample *= std::pow(10, recipe.peakDecibels / 20) / peak;
    return mix;
}

// The 36 counts the header bytes after the first size field. Negative samples keep their two's
// complement form, as `Put` writes the low bytes, lowest first.
void WriteWav(const Samples& samples, std::ostream& file) {
    const auto bytes = static_cast<std::uint32_t>(samples.size() * 2);
    file << "RIFF";
    Put(file, 36 + bytes, 4);
    file << "WAVEfmt ";
    Put(file, 16, 4);  // Bytes of this description.
    Put(file, 1, 2);   // PCM.
    Put(file, 1, 2);   // Channels.
    Put(file, SampleRate, 4);
    Put(file, SampleRate * 2, 4);  // Bytes a second.
    Put(file, 2, 2);               // Bytes a sample.
    Put(file, 16, 2);              // Bits a sample.
    file << "data";
    Put(file, bytes, 4);
    for (const double sample : samples)
        Put(file, static_cast<std::uint32_t>(std::lround(std::clamp(sample, -1.0, 1.0) * 32767)), 2);
}

}  // namespace synth
