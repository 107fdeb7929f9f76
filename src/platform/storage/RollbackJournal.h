#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace platform {

/// How a rollback journal shows that it was spoilt after it was written, or nothing. SQLite rolls a store back from its
/// journal only as far as the journal holds together, and takes a spoilt header, a spoilt record or a spoilt count of
/// them for the end of what was written: it would then undo part of the commit, or none of it, and leave a store that
/// no commit made. What follows tells a spoilt journal from one whose end a stop cut short, which SQLite writes before
/// any page of the store: records after the spoilt place that still hold. `pageSize` is the store's, in bytes, for a
/// journal whose header does not give its own. Reads each record once, or twice where one fails; one that cannot be
/// read is left to SQLite's rollback, which says why it cannot roll back.
std::optional<std::string> SpoiltJournal(const std::filesystem::path& journal, std::size_t pageSize);

}  // namespace platform
