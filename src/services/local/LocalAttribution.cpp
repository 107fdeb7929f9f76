/*
 * Logs each token as an event without fields, at once or after the set delay. A refusal is thrown
 * from the call itself, before any delay, and leaves nothing in the log.
 */
#include "services/local/LocalAttribution.h"

#include <nlohmann/json.hpp>

#include "engine/core/StaticReset.h"

namespace services {

LocalAttribution::Conditions LocalAttribution::conditions;

namespace {

const StaticReset reset(LocalAttribution::conditions);

}  // namespace

void LocalAttribution::TrackEvent(const std::string& token) {
    if (conditions.throws) throw std::runtime_error("The attribution service refused " + token);
    const auto write = [this, token] { _log.Append(token, nlohmann::json::object()); };
    conditions.delay > 0 ? Later(conditions.delay, this, write) : write();
}

}  // namespace services
