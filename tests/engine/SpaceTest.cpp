/*
 * Covers the parts of the engine that work with places in the world: ray casts, pointer input,
 * triggers, camera blending and navigation. The fixture sets up one tilted camera aimed at the
 * origin, and tests place objects with At and advance the world step by step. Recorder gathers
 * trigger and pointer callbacks into one string, so both their order and their number are checked.
 */
#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/input/Input.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Physics.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

class Recorder : public Component {
public:
    std::string seen;

private:
    void OnTriggerEnter(Collider& other) override { seen += "+" + other.GetObject().tag; }
    void OnTriggerExit(Collider& other) override { seen += "-" + other.GetObject().tag; }
    void OnPointerDown() override { seen += "down "; }
    void OnPointerDrag() override { seen += "drag "; }
    void OnPointerUp() override { seen += "up"; }
};

class SpaceTest : public testing_support::EngineTest {
protected:
    SpaceTest() {
        camera.GetObject().SetLocalEuler({55, 0, 0});
        // Backing off 50 units along its own view axis makes the camera look straight at the
        // origin, which therefore appears at the centre of the screen, (540, 960).
        camera.GetObject().SetPosition(camera.GetObject().ForwardAxis() * -50.0f);
    }

    static Object& At(Vec3 position) {
        Object& object = Object::Create("Object");
        object.SetPosition(position);
        return object;
    }

    /// An L of two strips 1.2 wide: from the origin to (0, 10), then to (10, 10).
    static void BuildBend(NavSurface& surface) {
        // The corner is cut diagonally from (-0.6, 10.6) to (0.6, 9.4). Both strips use these two
        // vertices, so the mesh is connected round the bend.
        const Vec3 vertices[] = {{-0.6f, 0, 0},   {0.6f, 0, 0},   {-0.6f, 0, 10.6f},
                                 {0.6f, 0, 9.4f}, {10, 0, 10.6f}, {10, 0, 9.4f}};
        const std::uint32_t indices[] = {0, 2, 1, 1, 2, 3, 2, 4, 3, 3, 4, 5};
        surface.Build(vertices, indices);
    }

    Camera& camera = Object::Create("Camera").Add<Camera>();
};

TEST_F(SpaceTest, ARayThroughAProjectedPointHitsThatPointOnItsLayerOnly) {
    // The box is 1 high and centred at -0.5, so its top lies at y = 0, where the point is.
    Object& ground = At({0, -0.5f, 0});
    ground.layer = "Sensor";
    ground.Add<BoxCollider>(Vec3(40, 1, 40));
    const Vec3 point{3, 0, -4};
    // This sphere encloses the point and is in the ray's way, but it is not on the Sensor layer,
    // so the ray must pass it by.
    At(point).Add<SphereCollider>(2.0f);

    const Vec3 pixel = camera.WorldToScreenPoint(point);
    // The point lies to the right of the origin and nearer to the camera, so it appears right of
    // centre and below it; screen y grows upwards.
    EXPECT_TRUE(pixel.x > 540 && pixel.y < 960);
    EXPECT_LT(Distance(Physics::Raycast(camera.ScreenPointToRay(pixel), 9999, "Sensor").value().point, point), 1e-3f);
    // The camera is about 50 units away, so a ray of length 10 ends long before the ground.
    EXPECT_FALSE(Physics::Raycast(camera.ScreenPointToRay(pixel), 10, "Sensor"));
}

TEST_F(SpaceTest, APressAndItsReleaseReachTheNearestColliderInSeparateSteps) {
    // Both objects lie on the line through the screen centre, this one 5 units closer to the
    // camera.
    Object& near = At(camera.GetObject().ForwardAxis() * -5.0f);
    Object& far = At({});
    for (Object* object : {&far, &near}) {
        object->Add<BoxCollider>();
        object->Add<Recorder>();
    }
    input::QueuePress({540, 960});
    input::QueueMove({0, 0});
    // The three inputs are queued together but handled one per step. The drag and the release go
    // to the object that was pressed, although the pointer has moved to the corner.
    input::QueueRelease({0, 0});
    Step();
    EXPECT_EQ(near.Get<Recorder>()->seen, "down ");
    Step(2);
    EXPECT_EQ(near.Get<Recorder>()->seen, "down drag up");
    EXPECT_EQ(far.Get<Recorder>()->seen, "");
}

TEST_F(SpaceTest, ATriggerReportsEntryWhenItAppearsOrMovesOverAStandingBody) {
    Object& walker = At({});
    walker.Add<SphereCollider>().isBody = true;
    const Recorder& recorder = walker.Add<Recorder>();
    // Lets the body stand for a step first, so that the trigger appears over something already
    // there.
    Step();
    Object& trap = At({1, 0, 0});
    trap.tag = "Trap";
    trap.Add<BoxCollider>(Vec3(2)).isTrigger = true;
    // The box reaches 1 to each side of its centre, so its near edge lies at 0, 0.4, 0.6 and -1.
    // The sphere is left only at 0.6 and entered again at the last place. Staying inside at 0.4
    // adds no second entry.
    for (const float x : {1.0f, 1.4f, 1.6f, 0.0f}) {
        trap.SetPosition({x, 0, 0});
        Step();
    }
    trap.Destroy();
    Step(2);
    // The trigger is destroyed while it overlaps the body, and no exit is reported for that.
    EXPECT_EQ(recorder.seen, "+Trap-Trap+Trap");
}

TEST_F(SpaceTest, TheBrainBlendsToTheViewOfHighestPriorityWhileTimeIsStopped) {
    At({}).Add<VirtualCamera>();
    auto& other = At({10, 0, 0}).Add<VirtualCamera>();
    // Too low to beat the first camera's default, so the view settles at x = 0 before the blend
    // begins.
    other.priority = 5;
    camera.GetObject().Add<CameraBrain>();
    Step(5);
    Time::SetScale(0);
    other.priority = 20;
    RunFor(0.2f);
    // Halfway from 0 to 10 after 0.2 seconds, although the engine clock stands still.
    EXPECT_NEAR(camera.GetObject().Position().x, 5, 0.01f);
    RunFor(0.3f);
    EXPECT_EQ(camera.GetObject().Position().x, 10);
}

TEST_F(SpaceTest, AgentsWaitForGroundWalkOntoItAndFollowItRoundABend) {
    auto& surface = At({}).Add<NavSurface>();
    std::vector<Ref<NavAgent>> crowd;
    for (int i = 0; i < 12; ++i) {
        // The agents start just outside the later ground, which begins at z = 0, and their
        // destination lies 20 units past its end at x = 10.
        crowd.emplace_back(At({0, 0.5f, -1}).Add<NavAgent>())->SetDestination({30, 0, 10});
    }
    RunFor(1);
    // The surface has not been built yet, so a whole second must pass without any movement.
    EXPECT_EQ(crowd[0]->GetObject().Position(), Vec3(0, 0.5f, -1));

    BuildBend(surface);
    float widestSpread = 0;
    for (int step = 0; step < 6.5f * 60; ++step) {
        Step();
        const Vec3 leader = crowd[0]->GetObject().Position();
        for (const Ref<NavAgent>& agent : crowd) {
            const Vec3 place = agent->GetObject().Position();
            // Being on either strip is enough; the strips are 1.2 wide, centred on x = 0 and z =
            // 10.
            ASSERT_TRUE(std::abs(place.x) < 0.6f || std::abs(place.z - 10) < 0.6f)
                << "left the ground in step " << step;
            widestSpread = std::max(widestSpread, Distance(place, leader));
        }
    }
    // The agents all start at one point, so some distance between them shows that they do not walk
    // stacked on each other.
    EXPECT_GT(widestSpread, 0.1f);
    // They stop at the nearest end of the ground and keep their height of 0.5 above it.
    for (const Ref<NavAgent>& agent : crowd) EXPECT_LT(Distance(agent->GetObject().Position(), {10, 0.5f, 10}), 0.6f);
}

TEST_F(SpaceTest, AVelocityOverridesTheSpeedForOneStepAndAWarpKeepsTheDestination) {
    BuildBend(At({}).Add<NavSurface>());
    auto& agent = At({0, 0, 1}).Add<NavAgent>();
    agent.speed = 6;
    agent.SetDestination({0, 0, 8});
    Step();
    agent.SetVelocity(agent.DesiredVelocity() * 10.0f);
    Step(2);
    // Speed 6 gives 0.1 per step, and ten times that gives 1 for the single overridden step. From
    // z = 1 that makes a normal step, a fast one and a normal one again, ending at 2.2.
    EXPECT_NEAR(agent.GetObject().Position().z, 1 + 0.1f + 1 + 0.1f, 0.01f);

    agent.SetVelocity({600, 0, 0});
    Step();
    // This velocity would carry the agent 10 units sideways, but it is held at the edge of the
    // strip.
    EXPECT_LT(agent.GetObject().Position().x, 0.6f);
    agent.Warp({5, 0, 10});
    // The way back from the other strip is about 7 units and two seconds cover up to 12, so
    // arrival shows that the destination has survived the warp.
    RunFor(2);
    EXPECT_LT(Distance(agent.GetObject().Position(), {0, 0, 8}), 0.05f);
}

}  // namespace
}  // namespace engine
