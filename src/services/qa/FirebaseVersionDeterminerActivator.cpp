/*
 * Collects taps or long presses until the configured gesture is complete, then switches on the QA
 * objects and the game's debuggable flag. `Tap` and `CountHold` record progress, and both end in
 * `CheckHolding`, which unlocks once. The unlocked state is static, so `Start` in a later scene
 * finds it and enables the objects without a new gesture.
 */
#include "services/qa/FirebaseVersionDeterminerActivator.h"

#include "services/bridge/EventsProxy.h"
#include "services/bridge/IGameManager.h"
#include "services/qa/PointersHandler.h"

namespace services {
namespace {

void MakeDebuggable() {
    IGameManager::GInstance->SetIsDebuggable(true);
    EventsProxy::FireOnDebuggableEnabled();
}

}  // namespace

const StaticReset FirebaseVersionDeterminerActivator::_reset(_alreadyHolded);

void FirebaseVersionDeterminerActivator::Start() {
    const bool isDebuggable = IGameManager::GInstance->IsDebuggable();
    // A game that is already debuggable counts as unlocked, with no gesture needed.
    if (isDebuggable) _alreadyHolded = true;
    for (const Ref<PointersHandler>& area : Pointers) {
        area->Init();
        area->SecondsForHoldingEvent = SecondsToHold;
        area->Holding.Add(this, [this, area] { CountHold(area); });
    }
    if (!_alreadyHolded) return DisableObject();
    EnableObject();
    if (EnableDebuggable && !isDebuggable) MakeDebuggable();
}

void FirebaseVersionDeterminerActivator::CountHold(Ref<PointersHandler> area) {
    // An area counts once however often it is held, so two holds on one of two areas do not
    // complete the gesture.
    if (std::ranges::find(_holdedPointers, area) == _holdedPointers.end()) _holdedPointers.push_back(area);
    CheckHolding();
}

void FirebaseVersionDeterminerActivator::Tap(int number) {
    // A finished sequence ignores further taps. This also keeps the `at` below within range.
    if (_currentSequence.size() == TapSequence.size()) return;
    // The count of correct taps so far is the index of the next one expected. For 1, 2, 3, the
    // taps 1, 2, 1 leave nothing recorded.
    if (number != TapSequence.at(_currentSequence.size())) return _currentSequence.clear();
    _currentSequence.push_back(number);
    if (_currentSequence.size() == TapSequence.size()) CheckHolding();
}

void FirebaseVersionDeterminerActivator::CheckHolding() {
    if (_alreadyHolded || !IsValid()) return;
    // Set before `EnableObject`, which does nothing while this is false.
    _alreadyHolded = true;
    EnableObject();
    MakeDebuggable();
}

bool FirebaseVersionDeterminerActivator::IsValid() const {
    return UseHolding ? _holdedPointers.size() == Pointers.size() : _currentSequence.size() == TapSequence.size();
}

void FirebaseVersionDeterminerActivator::EnableObject() {
    if (!_alreadyHolded) return;
    for (const Ref<Object>& tool : ToEnable) tool->SetActive(true);
}

void FirebaseVersionDeterminerActivator::DisableObject() {
    for (const Ref<Object>& tool : ToEnable) tool->SetActive(false);
}

}  // namespace services
