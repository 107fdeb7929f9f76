#pragma once

#include "engine/ui/Image.h"

namespace services {

/// An image that is seen, and takes the finger, only outside the mask above it.
class CutOutMask : public engine::Image {
public:
    CutOutMask() { cutOut = true; }
};

}  // namespace services
