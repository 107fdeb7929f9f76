/*
 * Keeps the booster stocks, the double-speed state and the lesson count in the settings store
 * under fixed string keys. No value is cached or checked here, so callers must keep the stocks in
 * range themselves.
 */
#include "game/flow/Data.h"

#include "engine/storage/Settings.h"
#include "services/Prelude.h"

namespace game {

int Data::CannonBoost() {
    // The second argument is the stock of a player who has nothing stored yet, so a new player
    // begins with 2.
    return settings::GetInt("CannonBoost", 2);
}

void Data::SetCannonBoost(int value) {
    settings::SetInt("CannonBoost", value);
}

int Data::FreezeBooster() {
    return settings::GetInt("FreezeBooster", 2);
}

void Data::SetFreezeBooster(int value) {
    settings::SetInt("FreezeBooster", value);
}

int Data::NewBlockBooster() {
    return settings::GetInt("NewBlockBooster", 2);
}

void Data::SetNewBlockBooster(int value) {
    settings::SetInt("NewBlockBooster", value);
}

int Data::NewCannon() {
    return settings::GetInt("NewCannon", 2);
}

void Data::SetNewCannon(int value) {
    settings::SetInt("NewCannon", value);
}

bool Data::IsTakenSpeedUp() {
    // Flags are stored as integers: true is written as 1, and anything but 0 reads as true.
    return settings::GetInt("SpeedUp") != 0;
}

void Data::SetIsTakenSpeedUp(bool value) {
    // The key differs from the method's name; getter and setter must keep using the same one.
    settings::SetInt("SpeedUp", value);
}

float Data::Speed2xTime() {
    return settings::GetFloat("Speed2xTime");
}

void Data::SetSpeed2xTime(float value) {
    settings::SetFloat("Speed2xTime", value);
}

bool Data::LastGameSpeed() {
    return settings::GetInt("LastGameSpeed") != 0;
}

void Data::SetLastGameSpeed(bool value) {
    settings::SetInt("LastGameSpeed", value);
}

int Data::BoosterTutorials() {
    return settings::GetInt("BoosterTutorials");
}

void Data::SetBoosterTutorials(int value) {
    settings::SetInt("BoosterTutorials", value);
}

bool Data::FreeSpeed2x() {
    return settings::GetInt("FreeSpeed2x") != 0;
}

void Data::SetFreeSpeed2x(bool value) {
    settings::SetInt("FreeSpeed2x", value);
}

}  // namespace game
