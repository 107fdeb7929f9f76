#pragma once

#include <string_view>

#include "engine/core/Ref.h"
#include "game/towers/AttackModule.h"
#include "playtest/TemporaryFolder.h"

namespace game {
class Figure;
}

/// Sets up battles that no shipped level offers, for measuring and for pictures.
namespace playtest {

/// An assets folder like another one, except that it has a single level record of the caller's.
class StagedAssets {
public:
    /// The level number to play it under: it has no lesson and no special rule.
    static constexpr int Level = 5;

    /// `original` is empty for the build's own.
    explicit StagedAssets(std::string_view levelJson, const std::filesystem::path& original = {});

    const std::filesystem::path& Path() const { return _folder.Path(); }

private:
    TemporaryFolder _folder;
};

/// Stands a new figure on the board, as a resumed game would. `tower` is for level 5.
engine::Ref<game::Figure> StandFigure(int id, engine::Vec2i startCell, int level = 1,
                                      game::AttackModuleType tower = game::AttackModuleType::Mortar);

}  // namespace playtest
