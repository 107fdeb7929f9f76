#include "game/ui/MyToggle.h"

#include "engine/tween/Motion.h"
#include "engine/ui/Image.h"
#include "services/haptics/HapticManager.h"
#include "services/sound/SoundData.h"
#include "services/sound/SoundManager.h"

namespace game {
namespace {

struct Setting {
    bool (*load)();
    void (*store)(bool);
    void (*apply)(bool);
};

Setting SettingOf(SettingsToggleType type) {
    const std::array<Setting, 3> settings{{
        {SoundData::Music, SoundData::SetMusic, [](bool on) { SoundManager::Instance->ToggleSoundBG(on); }},
        {SoundData::Haptic, SoundData::SetHaptic, HapticManager::SetHaptics},
        {SoundData::Sound, SoundData::SetSound, [](bool on) { SoundManager::Instance->ToggleSound(on); }},
    }};
    return settings.at(static_cast<int>(type));
}

}  // namespace

void MyToggle::Start() {
    _state = SettingOf(_toggleType).load();
    SettingOf(_toggleType).apply(_state);
    ToState();
}

void MyToggle::OnClick() {
    _state = !_state;
    SettingOf(_toggleType).store(_state);
    SettingOf(_toggleType).apply(_state);
    ToState();
}

// Within the switch rather than the world, since the panel is still growing when it first shows its state.
void MyToggle::ToState() {
    _toggleIMG->sprite = _state ? _on : _off;
    tween::LocalMove(_toggleIMG->GetObject(), (_state ? _onPos : _offPos)->LocalPosition(), 0.2f);
}

}  // namespace game
