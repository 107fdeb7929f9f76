/*
 * Writes the entries as one JSON object, so an empty set gives {} and not null.
 */
#include "services/suite/AdditionalData.h"

#include <nlohmann/json.hpp>

namespace services {

void to_json(nlohmann::json& json, const AdditionalData& data) {
    json = nlohmann::json::object();
    for (const auto& [key, value] : data.All()) json[key] = *value;
}

}  // namespace services
