#pragma once

#include <set>

#include "engine/math/Random.h"
#include "playtest/MazePlanner.h"
#include "playtest/Session.h"

namespace game {
class Figure;
}

namespace playtest {

enum class PlayerStyle {
    Good,  ///< Builds mazes, turns, merges and buys with coins.
    Lazy,  ///< Places only what it must.
};

/// Plays by finger, from what is on the screen. It follows the lessons, and otherwise uses no videos and no boosters.
class Player {
public:
    Player(Session& session, PlayerStyle style) : _session(session), _style(style), _whim(session.Options().seed) {}

    /// Plays until the win or the lose panel offers its button. Throws when it can get no further.
    /// On a later attempt it spends more freely.
    void PlayLevel(int attempt, const std::function<bool()>& stopEarly = {});

private:
    using FigureRef = engine::Ref<game::Figure>;

    struct Move {
        FigureRef figure;
        MazePlanner::Piece shape;  ///< As it is to be turned.
        engine::Vec2i start;
        float score;
    };

    bool AnswerScreen();
    void Prepare();
    bool MakeMove();
    bool IsWorthItsPrice(const game::Figure& figure) const;
    std::optional<Move> BestMerge(FigureRef figure) const;
    std::optional<Move> BestPlacement(FigureRef figure, bool mayTurn) const;
    void CarryOut(const Move& move);
    bool ClearTheRoute();

    Session& _session;
    PlayerStyle _style;
    engine::Random _whim;  ///< Levels deal in a fixed order, so without it every seed would play the same game.
    int _attempt = 1;
    int _towersChosen = 0;
    bool _hasLooked = false;     ///< At this preparation's table, once it had been dealt.
    std::set<FigureRef> _tried;  ///< In this preparation, so that a refused move is not repeated.
};

}  // namespace playtest
