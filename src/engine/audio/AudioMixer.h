#pragma once

#include <cmath>
#include <map>
#include <string>

#include "engine/core/Tracked.h"

namespace engine {

/// Named numbers that several audio sources share. "Volume", in decibels, is added to that of each source.
class AudioMixer : public Tracked {
public:
    std::map<std::string, float> parameters;

    float Gain() const {
        const auto volume = parameters.find("Volume");
        return volume == parameters.end() ? 1 : std::pow(10.0f, volume->second / 20);
    }
};

}  // namespace engine
