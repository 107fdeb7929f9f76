#pragma once

#include <map>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace services {

/// The named values that go with a report or a request to the publisher's suite.
class AdditionalData {
public:
    using Entries = std::map<std::string, std::shared_ptr<const nlohmann::json>>;

    /// Takes a copy of anything that converts to JSON. The calling file includes <nlohmann/json.hpp>.
    template <class T, class Json = nlohmann::json>
    AdditionalData& Set(const std::string& key, const T& value) {
        _entries[key] = std::make_shared<const Json>(value);
        return *this;
    }

    const Entries& All() const { return _entries; }

private:
    Entries _entries;
};

void to_json(nlohmann::json& json, const AdditionalData& data);

}  // namespace services
