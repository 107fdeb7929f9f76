#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/paths/Route.h"

namespace game {

/// Shows the routes as flowing lines, marks the wave's entrances, and announces those that later waves will add.
class PathDrawer : public Component {
public:
    /// The scene has lines and doors for this many entrances in a wave, and waves in a level.
    static constexpr int MaxRoutes = 6;
    static constexpr int MaxWaves = 20;

    static inline Ref<PathDrawer> Instance;

    Template<> _hole;  ///< Marks an entrance inside the board.
    /// Shared by all the lines.
    std::shared_ptr<Material> _tillingDirectionMaterial;
    float _speed = 1;
    std::string _onTexture;
    std::string _offTexture;
    /// One for each entrance of a wave. A door's children 0 to 3 are its faces for the bottom, top, left and right
    /// edge.
    std::vector<Ref<Object>> _startIndexShowers;
    std::vector<Ref<Object>> _doors;
    /// One for each wave. Child 4 of a grey door holds the two variants of its label.
    std::vector<Ref<Object>> _startIndexShowersGray;
    std::vector<Ref<Object>> _doorsGray;
    std::shared_ptr<Material> grayIndexShowerMaterial;
    std::vector<Color> colors;                     ///< By environment index.
    std::vector<Ref<LineRenderer>> _lineRenderer;  ///< Line i draws route i.
    std::vector<Ref<LineRenderer>>
        _splineLineRenderer;  ///< For a scene that smooths its lines; the drawer leaves them alone.
    /// False while a figure cuts a route.
    bool _isPathAbaible = false;

    static void DrawPath(const std::vector<Route>& routes);
    /// Shows the routes last drawn as cut.
    static void DisablePath();
    static std::vector<Vec3> GetLineRendererPositions(const LineRenderer& line);
    const std::vector<Ref<LineRenderer>>& GetLinerenderer() const { return _lineRenderer; }
    Ref<LineRenderer> GetLineRenderer(int index) const { return _lineRenderer.at(index); }

    void SetSpeed();
    /// Fades the lines until their colour next changes.
    void ForTutorial1();
    void ReposStartIndexShowers();
    static void StartDoorDirection(Object& door, Vec2i entrance);
    static void StartIndexShowerDirection(Object& marker, Vec2i entrance);

private:
    void OnCreate() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;

    void Draw(const std::vector<Route>& routes);
    void Disable();
    void SetLine(int index, std::vector<Vec3> points, int cornerVertices);
    void SetLook(const std::string& texture, float speed);
    void SetLineColor(Color color);

    void UpdateMarkers(bool isLoading);
    void MarkCurrentEntrances(const std::vector<Vec2i>& entrances);
    void AnnounceLaterEntrances(int wave);
    void ShowHole(Vec2i cell);

    std::optional<std::vector<Route>> _lastOkPath;
    float _initialSpeed = 0;
    std::vector<std::vector<Vec2i>> starIndexes;
    std::vector<Vec2i> _holeCells;
    bool isEntrance2 = false;
};

}  // namespace game
