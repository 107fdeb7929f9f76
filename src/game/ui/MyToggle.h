#pragma once

#include <string>

#include "services/Prelude.h"

namespace game {

enum class SettingsToggleType { Music, Haptics, Sounds };

/// A switch of the settings panel, which stores one setting and applies it.
class MyToggle : public Component {
public:
    SettingsToggleType _toggleType = SettingsToggleType::Music;
    Ref<Image> _toggleIMG;  ///< The knob.
    std::string _on;
    std::string _off;
    Ref<Object> _onPos;  ///< Siblings of the knob.
    Ref<Object> _offPos;

    void OnClick();
    void ToState();

private:
    void Start() override;

    bool _state = true;
};

}  // namespace game
