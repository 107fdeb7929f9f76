#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace services {

/// Events as JSON lines in a file of the save folder. A full file takes the place of the one before it, "NAME.1", so
/// the two never hold more than twice the cap. A failed write warns once, and play goes on.
class EventLog {
public:
    explicit EventLog(std::string name, std::uintmax_t maxBytes = 1 << 20)
        : _name(std::move(name)), _maxBytes(maxBytes) {}

    /// The line holds the fields, "event" and "time" (seconds since 1970). Nothing is kept without a save folder.
    void Append(const std::string& event, const nlohmann::json& fields);

private:
    void MakeRoom(const std::filesystem::path& file, std::size_t bytes) const;

    std::string _name;
    std::uintmax_t _maxBytes;
    bool _warned = false;
};

}  // namespace services
