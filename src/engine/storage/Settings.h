#pragma once

#include <string>
#include <string_view>

/// The stored settings: integers, floats and texts by key. A number reads as such whether it was stored as an integer,
/// a float or a text; on reading an integer the fraction is dropped and the value saturates at the ends of the range.
/// A value that is no finite number reads as the fallback, and the key is named in the log once. A text setting of
/// another kind reads as the fallback. Reading never writes: the stored value stays until the game sets the key.
/// Reads come from memory, and what one step changed is committed together at its end, so there is nothing to flush.
namespace engine::settings {

/// Reads the store now rather than at the first use, so that a store that cannot be opened stops the start, where the
/// player can be told why. Throws what the storage throws.
void Open();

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
