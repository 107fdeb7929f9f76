/*
 * Declares the structures that game code fills in and the static functions that send them as
 * reports. The structures nest: a purchase holds what was spent and received, and an economy event
 * holds a transaction whose two products are lists of currencies. They are plain aggregates
 * without any checks, and the class keeps no state, so the functions can be called in any order.
 * The field names are also the JSON keys, so renaming one changes the report.
 */
#pragma once

#include <optional>
#include <vector>

#include "services/suite/AdditionalData.h"

namespace services {

/// The reports that go to the publisher's suite. Each goes out under its function's name, with its fields' names.
class PelkoAnalytics {
public:
    // Goes out as text, not as a number, so a new value also needs an entry in the table in
    // PelkoAnalytics.cpp.
    enum class ReceiptStatus { NoValidation, Success, Failure };

    struct Mission {
        bool isTutorial = false;
        std::string missionType;
        std::string missionName;
        std::string missionID;
        std::optional<int> userScore;  ///< None for a start.
        int missionAttempt = 0;
        AdditionalData additionalData;
    };

    struct PowerUp {
        std::string missionID;
        std::string missionType;
        int missionAttempt = 0;
        std::string powerUpName;
        std::string missionName;
        AdditionalData additionalData;
    };

    struct VirtualCurrency {
        std::string name;
        std::string type;
        int amount = 0;
    };

    struct RealCurrency {
        std::string type;  ///< Such as "EUR".
        double amount = 0;
    };

    // An empty list is valid, and is what `MissionCompleted` sends when no reward is given.
    struct Product {
        std::vector<VirtualCurrency> virtualCurrencies;
    };

    struct Transaction {
        std::string name;
        std::string type;
        Product productsReceived;
        Product productsSpent;
        std::string transactionID;
        std::string productID;
    };

    // The ids here are written beside those inside `transaction`; nothing copies one pair to the
    // other, so the caller fills in both.
    struct Economy {
        Transaction transaction;
        std::string productID;
        std::string transactionID;
        std::string purchaseLocation;
        AdditionalData additionalData;
        ReceiptStatus receiptStatus = ReceiptStatus::NoValidation;
    };

    // `ShopManager` fills this by field name, which C++ allows only in the order of declaration,
    // so moving a field breaks that code.
    struct Purchase {
        std::string purchaseName;
        RealCurrency spent;
        VirtualCurrency received;
        std::string purchaseLocation;
        std::string productID;
        std::string transactionID;
        AdditionalData additionalData;
        ReceiptStatus receiptStatus = ReceiptStatus::NoValidation;
        bool isTestPurchase = false;
    };

    static void MissionStarted(const Mission& mission);
    // Without a step name the key is still sent, with an empty text.
    static void MissionStep(const Mission& mission, const std::string& stepName = {});
    static void MissionCompleted(const Mission& mission, const Product& reward = {});
    static void MissionFailed(const Mission& mission, const std::string& failReason = {});
    static void MissionAbandoned(const Mission& mission);
    static void PowerUpUsed(const PowerUp& powerUp);
    static void EconomyEvent(const Economy& economy);
    static void InAppPurchase(const Purchase& purchase);
    static void AbCohort(const std::string& experimentName, const std::string& cohort);
};

}  // namespace services
