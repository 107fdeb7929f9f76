#pragma once

#include <map>
#include <optional>
#include <string>
#include <variant>

namespace engine {

using StoredValue = std::variant<int, float, std::string>;
using StoredValues = std::map<std::string, StoredValue, std::less<>>;
/// No value means that the key was deleted.
using StoredChanges = std::map<std::string, std::optional<StoredValue>, std::less<>>;

/// Where the stored settings live between runs.
class IStorage {
public:
    virtual ~IStorage() = default;
    virtual StoredValues Load() = 0;
    /// Writes all of the changes or none. Throws `std::runtime_error` when it cannot.
    virtual void Commit(const StoredChanges& changes) = 0;
};

}  // namespace engine
