#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace testing_support {

/// How SQLite lays out a new store, as it is set before the first page is written.
struct StoreLayout {
    int pageSize = 4096;
    /// Run before the first page is written, as "PRAGMA encoding = 'UTF-16le'".
    std::string pragmas;
    int reservedBytes = 0;      ///< Kept at the end of each page, as an extension of SQLite's may ask.
    int chunkSize = 0;          ///< The bytes that the file grows by at a time; 0 for a page.
    bool legacyFormat = false;  ///< Schema format 1 in the header, the legacy one, rather than 4.
};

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
    /// Runs statements on the store as they are, as SQLite itself would for another program. Throws SQLite's words.
    void Run(const std::string& sql) const;
    /// What SQLite's integrity check says: "ok" for a sound store.
    std::string Check() const;
    /// A new store of the game's shape with these texts, laid out so. With `inLog`, those rows are left in the
    /// write-ahead log, as a killed game leaves them.
    void Create(const std::map<std::string, std::string>& rows, const StoreLayout& layout = {},
                const std::map<std::string, std::string>& inLog = {}) const;
    /// Writes these texts, new or in place of those there, in one commit that is left in the write-ahead log, as a
    /// killed game leaves it.
    void Commit(const std::map<std::string, std::string>& rows) const;

private:
    std::filesystem::path _file;
};

}  // namespace testing_support
