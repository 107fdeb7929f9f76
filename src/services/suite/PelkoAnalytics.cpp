/*
 * Turns the report structures into JSON and hands them to the suite in `ISuite::Current`. The
 * macro lines generate a `to_json` for each structure, and the JSON library picks these up
 * whenever a structure is converted, nested ones included. Mission reports pass through
 * `ReportMission`, which merges in the extras of the particular event; the others go straight to
 * `Report`. The conversion happens before `Report` looks for a suite, so it is done even when the
 * report is then dropped.
 */
#include "services/suite/PelkoAnalytics.h"

#include <nlohmann/json.hpp>

#include "services/suite/ISuite.h"

namespace services {

// Reports are never read back, and the library's own macro would demand a reader too.
#define WRITTEN_AS_JSON(Type, ...)                                                      \
    static void to_json(nlohmann::json& nlohmann_json_j, const Type& nlohmann_json_t) { \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(NLOHMANN_JSON_TO, __VA_ARGS__))        \
    }

// The library finds these writers through the namespace of their argument, so they must stay in
// `services`. A field that is missing from its list below is silently left out of the report.
NLOHMANN_JSON_SERIALIZE_ENUM(PelkoAnalytics::ReceiptStatus,
                             {{PelkoAnalytics::ReceiptStatus::NoValidation, "NoValidation"},
                              {PelkoAnalytics::ReceiptStatus::Success, "Success"},
                              {PelkoAnalytics::ReceiptStatus::Failure, "Failure"}})
WRITTEN_AS_JSON(PelkoAnalytics::Mission, isTutorial, missionType, missionName, missionID, missionAttempt,
                additionalData)
WRITTEN_AS_JSON(PelkoAnalytics::PowerUp, missionID, missionType, missionAttempt, powerUpName, missionName,
                additionalData)
WRITTEN_AS_JSON(PelkoAnalytics::VirtualCurrency, name, type, amount)
WRITTEN_AS_JSON(PelkoAnalytics::RealCurrency, type, amount)
WRITTEN_AS_JSON(PelkoAnalytics::Product, virtualCurrencies)
WRITTEN_AS_JSON(PelkoAnalytics::Transaction, name, type, productsReceived, productsSpent, transactionID, productID)
WRITTEN_AS_JSON(PelkoAnalytics::Economy, transaction, productID, transactionID, purchaseLocation, additionalData,
                receiptStatus)
WRITTEN_AS_JSON(PelkoAnalytics::Purchase, purchaseName, spent, received, purchaseLocation, productID, transactionID,
                additionalData, receiptStatus, isTestPurchase)

namespace {

using Json = nlohmann::json;

// The single way out to the suite: with none set, the report is dropped without an error or a
// retry.
void Report(const std::string& event, const Json& fields) {
    if (ISuite::Current) ISuite::Current->Report(event, fields);
}

// `fields` arrives with what is special to the event, such as {"stepName": "intro"}, and the
// mission's own fields are merged into it. On a clash of names the mission's value wins, so an
// extra must not reuse one of its names.
void ReportMission(const std::string& event, const PelkoAnalytics::Mission& mission, Json fields = Json::object()) {
    fields.update(Json(mission));
    // Left out of the macro's list because it is optional: without a score the key is absent, not
    // null.
    if (mission.userScore) fields["userScore"] = *mission.userScore;
    Report(event, fields);
}

}  // namespace

void PelkoAnalytics::MissionStarted(const Mission& mission) {
    ReportMission("MissionStarted", mission);
}

void PelkoAnalytics::MissionStep(const Mission& mission, const std::string& stepName) {
    ReportMission("MissionStep", mission, {{"stepName", stepName}});
}

void PelkoAnalytics::MissionCompleted(const Mission& mission, const Product& reward) {
    ReportMission("MissionCompleted", mission, {{"reward", reward}});
}

void PelkoAnalytics::MissionFailed(const Mission& mission, const std::string& failReason) {
    ReportMission("MissionFailed", mission, {{"failReason", failReason}});
}

void PelkoAnalytics::MissionAbandoned(const Mission& mission) {
    ReportMission("MissionAbandoned", mission);
}

void PelkoAnalytics::PowerUpUsed(const PowerUp& powerUp) {
    Report("PowerUpUsed", powerUp);
}

void PelkoAnalytics::EconomyEvent(const Economy& economy) {
    Report("EconomyEvent", economy);
}

void PelkoAnalytics::InAppPurchase(const Purchase& purchase) {
    Report("InAppPurchase", purchase);
}

void PelkoAnalytics::AbCohort(const std::string& experimentName, const std::string& cohort) {
    // Two pairs that each start with a string become a JSON object, not an array of arrays.
    Report("AbCohort", {{"experimentName", experimentName}, {"cohort", cohort}});
}

}  // namespace services
