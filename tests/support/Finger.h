#pragma once

#include "game/figures/Figure.h"
#include "game/levels/EnemySpawner.h"
#include "game/paths/MyPath.h"
#include "game/ui/GamePlayPanelUI.h"
#include "playtest/Session.h"
#include "playtest/Targets.h"

namespace testing_support {

/// Drags a figure over the board, row by row, and drops it at the first place that leaves the routes open.
inline void PlaceAnywhere(playtest::Session& session, std::string_view slot) {
    const engine::Ref<game::Figure> figure = playtest::TargetFigure(slot);
    const engine::Vec2i size = game::EnemySpawner::GetBorderSize();
    session.Press(playtest::TargetPoint(slot));
    for (int cell = 0; cell < size.x * size.y; ++cell) {
        session.Move(playtest::TargetPoint(fmt::format("cell:{},{}", 1 + cell % size.x, 1 + cell / size.x), figure));
        if (game::MyPath::IsBrickInList(figure->GetObject()) && game::GamePlayPanelUI::Instance->IsAnyPath) break;
    }
    session.Release();
    session.Wait(1);
}

}  // namespace testing_support
