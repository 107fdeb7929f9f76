#pragma once

#include <string>
#include <string_view>

/// The stored settings: integers, floats and texts by key. A key of another kind reads as the fallback.
/// Reads come from memory, and what one step changed is committed together at its end, so there is nothing to flush.
namespace engine::settings {

int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});
bool Has(std::string_view key);

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string value);
void Delete(std::string_view key);
void DeleteAll();

/// The world calls this. After a failure the changes are kept and tried again a little later, or at once if `urgent`.
void Commit(bool urgent = false);

}  // namespace engine::settings
