/*
 * Draws small boards as text and checks the routes MyPath finds on them, the lines PathDrawer
 * shows and the reports sent through OnPathChange. A test starts a board with StartOn, changes it
 * with Stand or Lift, and then compares routes, line heights or recorded reports. When a search
 * fails, the last good line stays on show, so several checks compare the line before and after a
 * cut.
 */
#include <fmt/ranges.h>

#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "game/flow/EventsManager.h"
#include "game/paths/PathDrawer.h"
#include "services/time/TimeManager.h"
#include "support/BoardTest.h"

namespace game {
namespace {

using testing::ElementsAre;

class RouteSearch : public testing_support::BoardTest {
protected:
    // Writes each route as text, castle end first, so that a failed comparison can be read against
    // the sketch. The last point lies outside the board: 5 cells past the entrance in x or 7 in y,
    // as in "5,6 5,13".
    static std::vector<std::string> Routes() {
        std::vector<std::string> routes;
        for (int i = 0; i < MyPath::PathLength(); ++i) {
            std::vector<std::string> cells;
            for (const Vec2i& cell : MyPath::GetPath(i)) cells.push_back(fmt::format("{},{}", cell.x, cell.y));
            routes.push_back(fmt::format("{}", fmt::join(cells, " ")));
        }
        return routes;
    }

    /// One letter a point: '-' on the board, 'v' hidden under it.
    static std::string Profile(int line) {
        std::string profile;
        for (const Vec3& point : PathDrawer::Instance->GetLineRenderer(line)->positions)
            profile += point.y > 0 ? '-' : 'v';
        return profile;
    }

    // Call it after StartOn, because the listener is registered with the current PathDrawer.
    // Reports sent while the board was being set up are therefore not in the list.
    void RecordReports() {
        EventsManager::OnPathChange.Add(PathDrawer::Instance, [this](bool open) { reports.push_back(open); });
    }

    std::vector<bool> reports;
};

TEST_F(RouteSearch, FindsExactlyTheseRoutes) {
    // Rows run from the highest y down to 0, and a digit is both an entrance and the index of its
    // route. In the first board the 3 in the bottom row is cell {4, 0}, so the fourth route ends
    // "4,0 4,-7". A portal cell appears twice in a route, once for reaching it and once for the
    // jump. A diagonal step costs 1.4, which is how 6 straight steps and one diagonal make 7.4.
    const struct {
        const char* what;
        std::vector<std::string> board;
        std::vector<std::string> routes;
    } cases[] = {
        // clang-format off
        {"an entrance on each edge",
         {"+++++0+",
          "2.....+",
          "+.....+",
          "+.....1",
          "+CC...+",
          "+CC...+",
          "++++3++"},
         {"2,2 3,3 4,4 5,5 5,6 5,13", "2,2 3,2 4,2 5,3 6,3 11,3", "1,2 1,3 1,4 1,5 0,5 -5,5", "2,1 3,1 4,1 4,0 4,-7"}},
        {"no squeezing past corners",
         {"++0++++",
          "+.....+",
          "+.#...+",
          "+..#..+",
          "+..CC.+",
          "+..CC.+",
          "+++++++"},
         {"4,2 4,3 4,4 3,5 2,5 2,6 2,13"}},
        {"first visits win, so it costs 8 where 7.4 would do",
         {"+++++0++",
          "+......+",
          "+...#..+",
          "+.#...#+",
          "+...#..+",
          "+CC....+",
          "+CC#...+",
          "++++++++"},
         {"2,2 3,2 4,2 5,2 5,3 5,4 5,5 5,6 5,7 5,14"}},
        {"an entrance inside the board",
         {"++++++",
          "+....+",
          "+...0+",
          "+....+",
          "+CC..+",
          "+CC..+",
          "++++++"},
         {"2,2 3,3 4,4 9,4"}},
        {"a portal is the only way",
         {"+0+++++",
          "+.....+",
          "+...O.+",
          "+#####+",
          "+...CC+",
          "+O..CC+",
          "+++++++"},
         {"4,1 3,1 2,1 1,1 1,1 4,4 4,4 3,4 2,4 1,5 1,6 1,13"}},
        {"a portal on the way takes the route, even away from the castle",
         {"+0+++++",
          "+....O+",
          "+O....+",
          "+.....+",
          "+CC...1",
          "+CC...+",
          "+++++++"},
         {"2,2 3,3 4,4 5,5 5,5 1,4 1,4 1,5 1,6 1,13", "2,2 3,2 4,2 5,2 6,2 11,2"}},
        {"a lone portal is an ordinary cell",
         {"+0++",
          "+O.+",
          "+CC+",
          "+CC+",
          "++++"},
         {"1,2 1,3 1,4 1,11"}},
        // clang-format on
    };
    for (const auto& [what, board, routes] : cases) {
        StartOn(Sketch(board));
        EXPECT_EQ(Routes(), routes) << what;
    }
}

TEST_F(RouteSearch, ACutRouteIsReportedAndShownUntilItOpensAgain) {
    StartOn(Sketch({"+0++++", "+....+", "+....+", "+CC..+", "+CC..+", "++++++"}));
    RecordReports();
    const PathDrawer& drawer = *PathDrawer::Instance;
    const Material& look = *drawer._tillingDirectionMaterial;
    // This is a copy, while the drawer and its material are references, so the old line can be
    // compared with the current one after the cut.
    const std::vector<Vec3> open = drawer.GetLineRenderer(0)->positions;

    Figure& wall = Stand(8, {1, 3});
    // The game speed changes while the route is cut, yet the texture has to stand still until the
    // route opens.
    TimeManager::SpeedUp();
    EXPECT_THAT(reports, ElementsAre(false));
    EXPECT_FALSE(drawer._isPathAbaible);
    EXPECT_EQ(look.texture, drawer._offTexture);
    EXPECT_EQ(look.speed, 0);
    EXPECT_EQ(drawer.GetLineRenderer(0)->positions, open);

    Lift(wall);
    EXPECT_TRUE(MyPath::TryCreatePath(true));
    EXPECT_THAT(reports, ElementsAre(false, true));
    EXPECT_EQ(look.texture, drawer._onTexture);
    EXPECT_EQ(look.speed, 2);
}

TEST_F(RouteSearch, AFigureOnAnInnerEntranceCutsItsRoute) {
    StartOn(Sketch({"++++++", "+...0+", "+....+", "+CC..+", "+CC..+", "++++++"}));
    // Placing a figure on this entrance is allowed; it is the search that then fails. Only the
    // search called with true is stopped by the figure.
    ASSERT_TRUE(MyPath::CanPlaceBrick({4, 4}, {{0, 0}}));
    Stand(13, {4, 4});
    EXPECT_FALSE(MyPath::TryCreatePath(true));
    EXPECT_TRUE(MyPath::TryCreatePath(false));
}

TEST_F(RouteSearch, TheLineDivesBetweenPortalsAndAWalledInExitFails) {
    StartOn(Sketch({"+0+++++", "+.....+", "+...O.+", "+#####+", "+#..CC+", "+O..CC+", "+++++++"}));
    RecordReports();
    EXPECT_TRUE(MyPath::TryCreatePath(true));
    // One search through the portals reports twice.
    EXPECT_THAT(reports, ElementsAre(true, true));
    EXPECT_EQ(Profile(0), "-----vv----");
    EXPECT_THAT(MyPath::IsPortalOnPath, ElementsAre(true));
    // Cells are 2 units apart and the middle cell {3, 3} is the origin, so portal {4, 4} lies at
    // 2, 2 and portal {1, 1} at -4, -4.
    EXPECT_THAT(MyPath::Portal1Pos, ElementsAre(Vec3(2, 0.2f, 2)));
    EXPECT_THAT(MyPath::Portal2Pos, ElementsAre(Vec3(-4, 0.2f, -4)));

    // Portal {1, 1} has an obstacle above it, so taking {2, 1} closes its last straight way out,
    // and the diagonal to {2, 2} would squeeze between the two.
    Stand(13, {2, 1});
    EXPECT_THAT(reports, ElementsAre(true, true, false));
    EXPECT_EQ(Profile(0), "-----vv----");
}

TEST_F(RouteSearch, RoutesThatRunTogetherShowOneLine) {
    StartOn(Sketch({"+0++", "1.#+", "+.#+", "+.#+", "+CC+", "+CC+", "++++"}));
    // Both routes use the column x = 1. The first line is drawn whole, and the second sinks two of
    // its points instead of covering the first.
    EXPECT_EQ(Profile(0), "-----");
    EXPECT_EQ(Profile(1), "--vv-");
    // A route without portals still gets an entry, a zero vector, which keeps the list in step
    // with the route indices.
    EXPECT_THAT(MyPath::Portal1Pos, ElementsAre(Vec3(0), Vec3(0)));
}

}  // namespace
}  // namespace game
