#pragma once

#include <any>
#include <map>
#include <string>
#include <utility>

namespace game {

/// Keeps the latest gameplay records and coin figures of the running level, so that a level that is left unfinished
/// can be reported at the next start.
class AdditionalDataSaver {
public:
    /// Each is a `GameplayData` or a `StepGameplayData`; anything else is logged and not stored.
    void Save(const std::any& data, const std::any& stepData) const;
    /// "gameplay_data", a `GameplayData`, and "step_data", a `StepGameplayData`: those that are stored and readable.
    std::map<std::string, std::any> Load() const;
    /// The coin figures stay.
    void Delete() const;

    void SaveEconomyData(int current, int spent) const;
    /// The balance and the coins spent.
    std::pair<int, int> LoadEconomyData() const;
};

}  // namespace game
