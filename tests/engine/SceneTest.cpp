/*
 * Covers the life of objects and components: creation order, deferred destruction, scene loads,
 * templates, parenting, events and the reset between worlds. Probe writes each lifecycle callback
 * into a trace shared with the test, so most ordering rules are checked by comparing lists of
 * words. Destruction and scene loads wait for the end of a step, which is why tests check state
 * both before and after calling Step.
 */
#include "engine/core/StaticReset.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/Tween.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using Trace = std::vector<std::string>;

class Probe : public Component {
public:
    Probe(Trace& trace, std::string name) : _trace(trace), _name(std::move(name)) {}

    std::function<void()> onUpdate;

private:
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void Update() override {
        if (onUpdate) onUpdate();
    }
    void Note(const char* what) { _trace.push_back(_name + " " + what); }

    Trace& _trace;
    std::string _name;
};

// The trace is a base so that it outlives the world, whose components write to it as they die.
struct TraceHolder {
    Trace trace;
};

class SceneTest : protected TraceHolder, public testing_support::EngineTest {
protected:
    // Hands over what was noted so far and leaves the trace empty, so that the next check sees
    // only later callbacks.
    Trace TakeTrace() { return std::exchange(trace, {}); }
};

TEST_F(SceneTest, AReferenceGoesEmptyAtTheEndOfTheStepAndStaysDistinctFromItsSuccessor) {
    const Ref<Object> first = Object::Create("First");
    const Ref<Object> child = first->AddChild("Child");
    first->Destroy();
    // Destroying a parent marks its children at once, but references to them stay usable until the
    // step ends.
    EXPECT_TRUE(child && child->IsDestroyPending());
    Step();

    const Ref<Object> second = Object::Create("Second");
    EXPECT_FALSE(first || child);
    EXPECT_THROW(first->ChildCount(), std::logic_error);
    // Two of these references are empty by now, yet they must still compare as different from each
    // other and from the new object. Sets and maps keyed by references rely on that.
    EXPECT_EQ((std::set{first, child, second}).size(), 3u);
}

TEST_F(SceneTest, ASceneIsCreatedInOrderBeforeAnythingStarts) {
    scenes::Load(scenes::Register("Scene", [&] {
        Object& root = Object::Create("Root");
        root.Add<Probe>(trace, "a");
        // The lower order puts b ahead of a, although a was added first and sits on the parent.
        // Setting it after Add still works because creation waits until the scene has been built.
        root.AddChild("Child").Add<Probe>(trace, "b").creationOrder = -1;
        Object& sleeper = root.AddChild("Sleeper");
        sleeper.Add<Probe>(trace, "c");
        sleeper.SetActive(false);
    }));
    Step(2);
    // Creation and enabling run as a pair for each component, and only then do the starts follow,
    // in the same order. The inactive sleeper leaves no trace at all.
    EXPECT_THAT(trace, ElementsAre("b create", "b enable", "a create", "a enable", "b start", "a start"));
}

TEST_F(SceneTest, AnInactiveParentHoldsBackCreationAndADisabledComponentIsStillCreated) {
    Object& parent = Object::Create("Parent");
    parent.SetActive(false);
    Probe& probe = parent.AddChild("Child").Add<Probe>(trace, "p");
    // A disabled component is still created once its parent becomes active, but enabling and
    // starting wait for SetEnabled(true).
    probe.SetEnabled(false);
    EXPECT_TRUE(probe.GetObject().IsActiveSelf() && !probe.GetObject().IsActiveInHierarchy());

    parent.SetActive(true);
    Step();
    EXPECT_THAT(TakeTrace(), ElementsAre("p create"));
    probe.SetEnabled(true);
    // Destruction waits for the end of the step, so the newly enabled probe still gets its start
    // before it is disabled and destroyed.
    parent.Destroy();
    Step();
    EXPECT_THAT(TakeTrace(), ElementsAre("p enable", "p start", "p disable", "p destroy"));
}

TEST_F(SceneTest, ATemplateIsPlacedAndChangedBeforeItsCreationRuns) {
    struct Witness : Component {
        void OnCreate() override {
            // Records what is visible at creation time: the changed value, the parent and the
            // position must all be in place by then.
            seen = fmt::format("{} {} {}", value, GetObject().Parent()->name, GetObject().Position().x);
        }
        int value = 0;
        std::string seen;
    };
    const Template<Witness> plain("Witness", [](Object& root) { root.Add<Witness>().value = 1; });
    const Placement placement{.parent = Object::Create("Parent"), .position = Vec3(4, 0, 0)};
    // The template's builder sets 1, With changes it to 2, and only then does OnCreate run, before
    // Instantiate returns.
    EXPECT_EQ(plain.With([](Witness& witness) { witness.value = 2; }).Instantiate(placement)->seen, "2 Parent 4");
    // With yields a changed variant and leaves the template it was called on alone, so this one
    // still gives 1.
    EXPECT_EQ(plain.Instantiate(placement)->seen, "1 Parent 4");
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPlaceUnderATurnedAndScaledParent) {
    Object& parent = Object::Create("Parent");
    parent.SetLocalEuler({0, 90, 0});
    parent.SetLocalScale(2);
    Object& child = Object::Create("Child");
    child.SetPosition({4, 0, 0});
    child.SetParent(parent);
    // The parent's 90-degree turn points its local z axis along world x, and its scale of 2 halves
    // the distance, so 4 along x becomes 2 along z. The child's local scale of 0.5 and turn of 270
    // degrees cancel out the parent's.
    EXPECT_LT(Distance(child.LocalPosition(), {0, 0, 2}), 1e-5f);
    EXPECT_EQ(child.LocalScale(), Vec3(0.5f));
    EXPECT_NEAR(child.LocalEuler().y, 270, 1e-3f);

    parent.SetPosition({0, 3, 0});
    EXPECT_LT(Distance(child.Position(), {4, 3, 0}), 1e-5f);
    // Hanging the parent below its own child would close a loop, so it is refused.
    EXPECT_THROW(parent.SetParent(child), std::logic_error);
}

TEST_F(SceneTest, ALoadAskedForInACallbackWaitsForTheEndOfTheStepAndSparesPersistentObjects) {
    Ref<Object> keeper, mortal;
    scenes::Register("First", [&] {
        keeper = Object::Create("Keeper");
        keeper->KeepAcrossScenes();
        mortal = Object::Create("Mortal");
    });
    // Notes whether the old scene's object was already gone when the new scene was being built.
    scenes::Register("Second", [&] { trace.push_back(mortal ? "built too soon" : "built"); });
    scenes::Load("First");
    Step();
    tween::DelayedCall(mortal, 0, [&] {
        scenes::Load("Second");
        // The old object must still be usable here, after Load has been called. The expected trace
        // has its name first and the building of the new scene second.
        trace.push_back(mortal->name);
    });
    Step();
    EXPECT_THAT(trace, ElementsAre("Mortal", "built"));
    EXPECT_TRUE(keeper);
    EXPECT_EQ(scenes::ActiveName(), "Second");
    // An unknown name is refused at the call itself, not at the end of the step.
    EXPECT_THROW(scenes::Load("Third"), std::out_of_range);
}

TEST_F(SceneTest, AnExceptionInOneUpdateIsLoggedWithItsSourceAndTheOthersRun) {
    Object& object = Object::Create("Object");
    // Calling through an empty reference throws, which makes this update fail on purpose.
    object.Add<Probe>(trace, "a").onUpdate = [] { Ref<Object>()->Destroy(); };
    // Assigning instead of appending throws away the create, enable and start notes, so that the
    // check sees only this line.
    object.Add<Probe>(trace, "b").onUpdate = [&] { trace = {"b ran"}; };
    ExpectExceptions(1);
    Step();
    EXPECT_THAT(trace, ElementsAre("b ran"));
    EXPECT_EQ(TimesLogged("Probe: Used an empty reference"), 1);
}

struct Ear : Tracked {
    // Takes no argument, yet it can be added to an event that carries a number.
    void Hear() { ++heard; }
    void HearNumber(int number) { heard += number; }
    int heard = 0;
};

TEST_F(SceneTest, ADispatchRunsOverASnapshotButSkipsOwnersThatDieInIt) {
    // Held by pointer so that a listener can destroy the event in the middle of its own dispatch.
    auto event = std::make_unique<Event<int>>();
    Ear removed, added;
    auto dying = std::make_unique<Ear>();
    event->Add(&world, [&] {
        event->Remove(&removed, &Ear::HearNumber);
        event->Add(&added, &Ear::Hear);
        dying.reset();
        // Comes last because the event is gone afterwards. The listeners still to be called must
        // come from the snapshot, not from the event itself.
        event.reset();
    });
    event->Add(dying.get(), [&] { trace.push_back("the dead heard"); });
    // A throwing listener is counted but must not keep the next one from being called.
    event->Add(&world, [] { throw std::runtime_error("broken listener"); });
    event->Add(&removed, &Ear::HearNumber);
    ExpectExceptions(1);
    event->Invoke(7);
    // This listener had been removed during the dispatch but was in the snapshot, so it still
    // hears the 7. The one added meanwhile is not in the snapshot and hears nothing.
    EXPECT_EQ(removed.heard, 7);
    EXPECT_EQ(added.heard, 0);
    EXPECT_TRUE(trace.empty());
}

TEST_F(SceneTest, AnEventDropsEveryCopyAndACallbackOnlyTheLast) {
    Event<> event;
    Callback<> callback;
    Ear onEvent, onCallback, other;
    for (int copy = 0; copy < 3; ++copy) {
        event.Add(&onEvent, &Ear::Hear);
        event.Add(&other, &Ear::Hear);
        callback.Add(&onCallback, &Ear::Hear);
    }
    event.Remove(&onEvent, &Ear::Hear);
    callback.Remove(&onCallback, &Ear::Hear);
    event.Invoke();
    callback.Invoke();
    // Event drops all three copies at once, leaving 0. Callback drops one of its three, leaving 2.
    // The other listener on the event keeps its 3 calls.
    EXPECT_THAT((std::array{onEvent.heard, other.heard, onCallback.heard}), ElementsAre(0, 3, 2));
}

int staticCounter = 5;
// Registers the counter so that its initial 5 is put back for a new world.
const StaticReset reset(staticCounter);

TEST(WorldTest, ANewWorldStartsFromScratch) {
    for (int run = 0; run < 2; ++run) {
        World world;
        // The first run leaves 9 behind, so the second finds 5 only if the reset has worked.
        EXPECT_EQ(std::exchange(staticCounter, 9), 5);
        EXPECT_EQ(Time::Scale(), 1);
        EXPECT_EQ(tween::ActiveCount(), 0);
        Time::SetScale(0);
        // Left pending on purpose, like the stopped clock above, so that the second run can tell
        // whether anything carries over.
        tween::DelayedCall(world, 1, {});
    }
}

}  // namespace
}  // namespace engine
