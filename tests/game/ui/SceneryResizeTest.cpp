#include "content/skins/Scenery.h"
#include "game/flow/GameManager.h"
#include "support/GameTest.h"

namespace game {
namespace {

/// Level 100 wears the snow skin, whose pines stand tall enough to hide the table.
constexpr int Level = 100;
constexpr Vec2i Upright{1080, 1920};
constexpr Vec2i Wide{1920, 1080};
/// Into the first wave, with the table sent aside.
constexpr std::string_view ToBattle =
    "drag slot:0 cell:3,3\nwait 0.5\ntap Battle\nuntil phase == battle within 3\nwait 1";

class SceneryTest : public testing_support::GameTest {
protected:
    explicit SceneryTest(Vec2i screen) : GameTest({.screenSize = screen}) { session.Set("BTN", 1); }

    /// Every piece of the ground that the skin lays, by name and place, in order.
    static std::vector<std::string> Scenery() {
        const Object* ground = nullptr;
        for (const Ref<Object>& root : Object::Roots()) ground = ground ? ground : FindScenery(*root);
        std::vector<std::string> pieces;
        if (ground) Describe(*ground, pieces);
        return pieces;
    }

    /// Restarts the level, at the screen's present size, and plays `then` before looking.
    void ExpectAsAFreshLoadLaysIt(const std::vector<std::string>& scenery, std::string_view then = {}) {
        GameManager::Instance->Restart();
        session.Step();
        ASSERT_TRUE(session.Until(playtest::IsInLevel));
        session.Wait(1.5f);
        if (!then.empty()) Play(then);
        const std::vector<std::string> fresh = Scenery();
        ASSERT_FALSE(fresh.empty());
        ASSERT_EQ(scenery.size(), fresh.size());
        for (std::size_t i = 0; i < fresh.size(); ++i) ASSERT_EQ(scenery[i], fresh[i]) << "piece " << i;
    }

private:
    static const Object* FindScenery(const Object& object) {
        if (object.Get<content::Scenery>() && object.IsActiveInHierarchy()) return &object;
        for (int i = 0; i < object.ChildCount(); ++i) {
            if (const Object* found = FindScenery(object.Child(i))) return found;
        }
        return nullptr;
    }

    static void Describe(const Object& object, std::vector<std::string>& pieces) {
        for (int i = 0; i < object.ChildCount(); ++i) {
            const Object& piece = object.Child(i);
            if (piece.IsDestroyPending()) continue;
            const Vec3 at = piece.Position();
            pieces.push_back(fmt::format("{} at {:.2f}, {:.2f}, {:.2f}, turned {:.1f}, scaled {:.2f}", piece.name, at.x,
                                         at.y, at.z, piece.LocalEuler().y, piece.LocalScale().x));
            Describe(piece, pieces);
        }
    }
};

struct Resize {
    Vec2i from, to;
};

void PrintTo(const Resize& resize, std::ostream* out) {
    *out << resize.from.x << "x" << resize.from.y << " to " << resize.to.x << "x" << resize.to.y;
}

class SceneryResize : public SceneryTest, public testing::WithParamInterface<Resize> {
public:
    SceneryResize() : SceneryTest(GetParam().from) {}
};

TEST_P(SceneryResize, StandsAsAFreshLoadAtTheNewSizeLaysIt) {
    StartLevel(Level);
    const std::vector<std::string> before = Scenery();
    screen::SetSize(GetParam().to);
    session.Wait(0.5f);
    const std::vector<std::string> resized = Scenery();
    EXPECT_FALSE(resized == before) << "The table did not move";
    ExpectAsAFreshLoadLaysIt(resized);
}

INSTANTIATE_TEST_SUITE_P(Windows, SceneryResize,
                         testing::Values(Resize{Upright, Wide}, Resize{Wide, Upright}, Resize{Wide, {2400, 1080}}));

class SceneryTurnedInABattle : public SceneryResize {};

// The table is away while the wave lasts, but the scenery takes at once the place that the new shape gives it, and
// the wave's end leaves it there.
TEST_P(SceneryTurnedInABattle, StandsAsInAFreshBattleAtTheNewSize) {
    StartLevel(Level);
    const std::vector<std::string> before = Scenery();
    Play(ToBattle);
    screen::SetSize(GetParam().to);
    session.Wait(0.5f);
    ASSERT_EQ(playtest::Phase(), "battle");
    const std::vector<std::string> turned = Scenery();
    EXPECT_FALSE(turned == before) << "The scenery did not follow the turn";

    Play("until phase == preparation\nwait 1");
    EXPECT_TRUE(Scenery() == turned) << "The wave's end moved the scenery";
    ExpectAsAFreshLoadLaysIt(turned, ToBattle);
}

INSTANTIATE_TEST_SUITE_P(Windows, SceneryTurnedInABattle,
                         testing::Values(Resize{Upright, Wide}, Resize{Wide, Upright}));

class SceneryInAWideWindow : public SceneryTest {
public:
    SceneryInAWideWindow() : SceneryTest(Wide) {}
};

// A battle's view sends the table under the board and aside: the scenery stays, and a window turned in the meantime
// still has it as a fresh load lays it once the table is back.
TEST_F(SceneryInAWideWindow, StaysPutThroughABattleAndFollowsATurnMadeDuringIt) {
    StartLevel(Level);
    const std::vector<std::string> before = Scenery();
    Play(ToBattle);
    Play("wait 2");
    EXPECT_TRUE(Scenery() == before);

    screen::SetSize(Upright);
    Play("until phase == preparation\nwait 1");
    ExpectAsAFreshLoadLaysIt(Scenery());
}

}  // namespace
}  // namespace game
