/*
 * Hands out coin prices, carried-over ones before fresh ones. AllocatePrice notes a price as
 * unpaid, ReleasePrice strikes it out, and PrepareCosts makes the remainder the next stock.
 */
#include "game/table/NextItemHolder.h"

namespace game {
namespace {

constexpr int FiguresPerPrice = 3;

bool RemoveOne(std::vector<int>& prices, int price) {
    const auto found = std::ranges::find(prices, price);
    if (found == prices.end()) return false;
    prices.erase(found);
    return true;
}

}  // namespace

int NextItemHolder::GetPrice() const {
    return _nextPrices.empty() ? CurrentCost : _nextPrices.front();
}

void NextItemHolder::AllocatePrice(int current) {
    _currentPrices.push_back(current);
    // A carried-over price was counted when it was fresh, so it does not bring the doubling
    // nearer.
    if (RemoveOne(_nextPrices, current)) return;
    _usedCostCounts.push_back(CurrentCost);
    // Starting from 10, the third fresh price of 10 raises the cost to 20.
    if (CurrentCost >= 1 && std::ranges::count(_usedCostCounts, CurrentCost) >= FiguresPerPrice) CurrentCost *= 2;
}

void NextItemHolder::ReleasePrice(int price) {
    RemoveOne(_currentPrices, price);
}

void NextItemHolder::PrepareCosts() {
    // With nothing unpaid, the earlier stock stays.
    if (!_currentPrices.empty()) _nextPrices = std::exchange(_currentPrices, {});
}

void NextItemHolder::SetUsedCosts(const std::vector<int>& dataUsedCosts) {
    _usedCostCounts.insert(_usedCostCounts.end(), dataUsedCosts.begin(), dataUsedCosts.end());
}

void NextItemHolder::SetCurrentCosts(const std::vector<int>& currentCosts) {
    if (currentCosts.empty()) return;
    _currentPrices.insert(_currentPrices.end(), currentCosts.begin(), currentCosts.end());
    PrepareCosts();
}

}  // namespace game
