#pragma once

namespace game {

/// Counts the figures dealt, and decides when the next figure comes at level 2 (once a cycle) or at level 3 (which
/// ends the cycle).
class NextFigureLevelCalculator {
public:
    int Level2After = 4;
    int Level3After = 10;
    int Current = 0;

    void Init() { Current = 0; }
    void Add() { ++Current; }
    /// A true answer is counted as given.
    bool Is2NdLevel(bool isSaved);
    /// A true answer starts a new cycle.
    bool Is3RdLevel();

    bool Spawned2NdLevel() const { return _spawned2NdLevel; }
    bool Spawned3RdLevel() const { return _spawned3RdLevel; }
    void SetSpawned2NdLevel(bool isSet);
    void SetSpawned3RdLevel(bool isSet) { _spawned3RdLevel = isSet; }
    void Mark2NdLevel() { _spawned2NdLevel = true; }
    void Mark3RdLevel() { _spawned3RdLevel = true; }

private:
    bool _spawned2NdLevel = false;
    bool _spawned3RdLevel = false;
};

}  // namespace game
