/*
 * Maps an easing name and a progress to an eased value through a table of glm functions, indexed
 * by the enumerator.
 */
#include "engine/tween/Ease.h"

#include <iterator>

#include <glm/glm.hpp>
#include <glm/gtx/easing.hpp>

namespace engine {

float Evaluate(Ease ease, float t) {
    // The glm functions are meant for 0 to 1. Answering the ends here keeps them exact, whatever
    // rounding a formula brings.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    // clang-format off
    static constexpr float (*functions[])(const float&) = {
        glm::linearInterpolation,
        glm::sineEaseIn, glm::sineEaseOut, glm::sineEaseInOut,
        glm::quadraticEaseIn, glm::quadraticEaseOut, glm::quadraticEaseInOut,
        glm::cubicEaseIn, glm::cubicEaseOut, glm::cubicEaseInOut,
        glm::quarticEaseIn, glm::quarticEaseOut, glm::quarticEaseInOut,
        glm::quinticEaseIn, glm::quinticEaseOut, glm::quinticEaseInOut,
        glm::exponentialEaseIn, glm::exponentialEaseOut, glm::exponentialEaseInOut,
        glm::circularEaseIn, glm::circularEaseOut, glm::circularEaseInOut,
        glm::elasticEaseIn, glm::elasticEaseOut, glm::elasticEaseInOut,
        glm::backEaseIn, glm::backEaseOut, glm::backEaseInOut,
        glm::bounceEaseIn, glm::bounceEaseOut, glm::bounceEaseInOut,
    };
    // clang-format on
    static_assert(std::size(functions) == static_cast<int>(Ease::InOutBounce) + 1);
    // InSine is 1 and so picks the second entry, glm::sineEaseIn. The assertion compares counts
    // only: a new ease must take the same place in both lists.
    return functions[static_cast<int>(ease)](t);
}

}  // namespace engine
