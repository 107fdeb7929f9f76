#pragma once

#include "engine/storage/Settings.h"

namespace services {

/// The player's three stored switches. Each is on at first, and only a stored 1 is on.
class SoundData {
public:
    static bool Music() { return IsOn("Music"); }
    static void SetMusic(bool on) { engine::settings::SetInt("Music", on); }
    static bool Sound() { return IsOn("Sound"); }
    static void SetSound(bool on) { engine::settings::SetInt("Sound", on); }
    static bool Haptic() { return IsOn("Haptic"); }
    static void SetHaptic(bool on) { engine::settings::SetInt("Haptic", on); }

private:
    static bool IsOn(std::string_view key) { return engine::settings::GetInt(key, 1) == 1; }
};

}  // namespace services
