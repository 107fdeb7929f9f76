#pragma once

#include <map>
#include <set>

#include "services/Prelude.h"
#include "services/sound/Sounds.h"

namespace services {

struct SoundUnit {
    SoundTypes Type{};
    std::string Clip;  ///< An asset path.
};

struct AudioSourceUnit {
    VolumeLevels VolumeLevel{};
    Ref<engine::AudioSource> AudioSource;
    float InitialVolumeLevel = 0;  ///< Recorded at creation.
};

/// Plays every sound: effects on the channel that the caller names, and one background track that changes with a fade.
/// The first one outlives scene loads and later ones remove themselves. A sound or a channel that the lists lack
/// warns once and is skipped.
class SoundManager : public Component {
public:
    static inline Ref<SoundManager> Instance;

    std::vector<SoundUnit> units;
    std::vector<AudioSourceUnit> sources;

    /// Applies the stored switches and changes to a random track.
    void Initialize();
    void Play(SoundTypes soundType, VolumeLevels volume);
    void ToggleSound(bool state);
    void ToggleSoundBG(bool state);
    void StopBackgroundMusic() { FadeOut(VolumeLevels::Background); }
    void StopPortalMusic() { FadeOut(VolumeLevels::Portal); }
    void StopWinLose();

private:
    void OnCreate() override;
    Ref<AudioSource> SourceOf(VolumeLevels volume);
    /// Stops the channel after a fade, and then plays `nextClip` on it if there is one.
    void FadeOut(VolumeLevels volume, const std::string& nextClip = {});
    void WarnOnce(const std::string& text);

    std::map<SoundTypes, std::string> clipsMap;
    std::map<VolumeLevels, Ref<AudioSource>> audioSourcesMap;
    std::set<std::string> _warnings;
};

}  // namespace services
