#pragma once

#include <filesystem>
#include <string>

namespace testing_support {

/// A save folder's store as SQLite itself sees it, for rows of kinds that the game would not write. Only while no copy
/// of the game has the store open.
class RawStore {
public:
    explicit RawStore(std::filesystem::path folder) : _file(std::move(folder) / "settings.db") {}

    /// Stores an SQL literal as it is: `2147483648`, `12.0`, `'12'`, `9e999` (infinity) or `NULL`.
    void Put(const std::string& key, const std::string& literal) const;
    void Delete(const std::string& key) const;
    /// The row's kind and value, as in "integer 12" or "text abc"; empty when there is none.
    std::string Row(const std::string& key) const;
    /// What SQLite's integrity check says: "ok" for a sound store.
    std::string Check() const;

private:
    std::filesystem::path _file;
};

}  // namespace testing_support
