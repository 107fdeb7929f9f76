/*
 * Renders one recipe to one WAV file, returning 2 for wrong usage and 1 for a failure.
 */
#include <fstream>
#include <iostream>

#include "synth/Render.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "Usage: synth RECIPE WAV\n";
        return 2;
    }
    try {
        std::ifstream recipe(argv[1]);
        const std::vector<double> samples = synth::Render(synth::Recipe::Parse(recipe));
        // Opened only after rendering, so a recipe that throws leaves an existing file untouched.
        std::ofstream wav(argv[2], std::ios::binary);
        synth::WriteWav(samples, wav);
        if (!wav.flush()) throw std::runtime_error(std::string("cannot write ") + argv[2]);
    } catch (const std::exception& error) {
        std::cerr << argv[1] << ": " << error.what() << '\n';
        return 1;
    }
}
