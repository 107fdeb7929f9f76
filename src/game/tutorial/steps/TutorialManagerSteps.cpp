/*
 * Passes requests for the early steps on to the first tutorial if there is one, and logs each
 * request whether or not it was passed on.
 */
#include "game/tutorial/TutorialManager.h"
#include "game/tutorial/steps/Tutorial1.h"

namespace game {

void TutorialManager::ToStep2() {
    if (_tutorial1) _tutorial1->ToStep2();
    log::Error("Going to step 2");
}

void TutorialManager::ToStep2_2() {
    if (_tutorial1) _tutorial1->ToStep2_2();
    log::Error("Going to step 2_2");
}

void TutorialManager::ToStep3() {
    if (_tutorial1) _tutorial1->ToStep3();
    log::Error("Going to step 3");
}

}  // namespace game
