/*
 * Places an effect on each magic square and tells whether a figure belongs to one. The lists are
 * parallel: a position stands for the same square in the start cells, the cell lists, the figures
 * and the effects. Effects are kept and reused, so there must be at least as many as squares, and
 * the spare ones are switched off.
 */
#include "engine/render/MeshRenderer.h"
#include "game/board/Utils.h"
#include "game/effects/ParticleInstances.h"
#include "game/figures/Figure.h"
#include "game/flow/EventsManager.h"
#include "game/paths/MyPath.h"

namespace game {

std::vector<Metal> MyPath::_particlesInMagicSq;

namespace {

const StaticReset reset(MyPath::_magicSquaresStartIndexes, MyPath::_magicSquaresIndexes, MyPath::_figuresInMagicSq,
                        MyPath::_figuresInMagicSqCannons, MyPath::_particlesInMagicSq);

bool Holds(const std::vector<Ref<Figure>>& square, Ref<Figure> figure) {
    return std::find(square.begin(), square.end(), figure) != square.end();
}

}  // namespace

void MyPath::IsFigureInMagicSquarePar(Ref<Figure> figure) {
    for (std::size_t square = 0; square < _figuresInMagicSq.size(); ++square) {
        if (Holds(_figuresInMagicSq[square], figure)) _particlesInMagicSq.at(square).parentElement->SetActive(false);
    }
}

bool MyPath::IsFigureInMagicSquare(Ref<Figure> figure) {
    return std::ranges::any_of(_figuresInMagicSq, [figure](const auto& square) { return Holds(square, figure); });
}

void MyPath::ParticlesInMagicSquare() {
    const std::size_t squares = _magicSquaresStartIndexes.size();
    for (std::size_t square = 0; square < squares; ++square) {
        const Metal& effect = _particlesInMagicSq.at(square);
        effect.parentElement->SetPosition(Utils::PathToWorldPoint(_magicSquaresStartIndexes[square]));
        effect.parentElement->SetActive(true);
        for (std::size_t i = 0; i < effect.meshes.size(); ++i) {
            // Mesh i takes the look of the figure on cell i, so the square needs a cell for each
            // mesh and a figure on those cells.
            effect.meshes[i]->material = _figuresOnGrid[_magicSquaresIndexes.at(square).at(i)]->_metalMaterial;
        }
        // Fires once, however many squares there are.
        if (square == 0) EventsManager::FireOn3x3();
    }
    for (std::size_t spare = squares; spare < _particlesInMagicSq.size(); ++spare) {
        _particlesInMagicSq[spare].parentElement->SetActive(false);
    }
}

}  // namespace game
