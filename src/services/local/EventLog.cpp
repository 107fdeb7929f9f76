/*
 * Writes each event as one line of JSON, after moving aside a file that the line would push over
 * the cap.
 */
#include "services/local/EventLog.h"

#include <nlohmann/json.hpp>

#include "engine/core/Files.h"
#include "engine/scene/World.h"
#include "services/Prelude.h"

namespace services {

void EventLog::Append(const std::string& event, const nlohmann::json& fields) {
    const std::filesystem::path& folder = World::Current().Options().saveFolder;
    if (folder.empty()) return;

    // A copy, because two keys are added; a field called "event" or "time" is overwritten.
    nlohmann::json entry = fields;
    entry["event"] = event;
    entry["time"] = static_cast<std::int64_t>(Time::Utc());
    // Invalid UTF-8 is replaced, since `dump` would otherwise throw, and outside the try block.
    const std::string line = entry.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';

    const std::filesystem::path file = folder / _name;
    MakeRoom(file, line.size());
    try {
        files::Append(file, line);
    } catch (const files::FileError& error) {
        if (!std::exchange(_warned, true)) log::Warning("Couldn't write the events: {}", error.what());
    }
}

void EventLog::MakeRoom(const std::filesystem::path& file, std::size_t bytes) const {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    // A missing file reports an error and needs no room. With a cap of 100, 90 bytes plus 10 still
    // fit; 11 more start a new file.
    if (error || size + bytes <= _maxBytes) return;
    std::filesystem::rename(file, file.string() + ".1", error);
    if (error) std::filesystem::remove(file, error);
}

}  // namespace services
