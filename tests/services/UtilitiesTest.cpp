/*
 * Checks helpers for numbers, random picks, lazy differences, object trees and paired walks over
 * two trees. Most tree tests build their objects from a short text through Tree() and compare the
 * order of names or the positions that result.
 */
#include "engine/ui/RectTransform.h"
#include "services/utils/BoolCache.h"
#include "services/utils/NewMiscHelper.h"
#include "services/utils/PairedLoop.h"
#include "services/utils/TransformHelper.h"
#include "support/EngineTest.h"

namespace services {
namespace {

using testing::ElementsAre;

struct Mark : Component {};

class UtilitiesTest : public testing_support::EngineTest {
protected:
    /// "A(B(DE)C(F))" is A with the children B and C, and so on.
    static Object& Tree(std::string_view text) {
        Object& root = Object::Create({text.front()});
        Ref<Object> parent, last = root;
        // A bracket moves the place where names are added: "(" goes into the last object made, ")"
        // back to its parent's level. In "A(B(D)C)" the first ")" returns to A, so C becomes B's
        // sibling. Names after the first need an open bracket around them.
        for (const char c : text.substr(1)) {
            if (c == '(') {
                parent = last;
            } else if (c == ')') {
                parent = parent->Parent();
            } else {
                last = parent->AddChild({c});
            }
        }
        return root;
    }
};

TEST_F(UtilitiesTest, NumbersAndCells) {
    EXPECT_EQ(NewMiscHelper::RotatePoint({2, 1}, 90), Vec2i(-1, 2));
    EXPECT_EQ(NewMiscHelper::RotatePoint({1, 1}, 45), Vec2i(0, 1));
    EXPECT_EQ(NewMiscHelper::RotatePoint({-3, 2}, 360), Vec2i(-3, 2));
    // For floats, swapped limits are allowed and the lower one is tested first: 4 is under 5 and
    // gives 5, while 6 passes that and is cut to 3. Integers throw instead.
    EXPECT_EQ(NewMiscHelper::Clamp(4.0f, 5.0f, 3.0f), 5);
    EXPECT_EQ(NewMiscHelper::Clamp(6.0f, 5.0f, 3.0f), 3);
    EXPECT_EQ(NewMiscHelper::Cap(6, 5, 3), 5);
    EXPECT_THAT([] { NewMiscHelper::Clamp(4, 5, 3); },
                testing::ThrowsMessage<std::invalid_argument>(testing::StrEq("'5' cannot be greater than 3.")));
    for (const Vec2& point : NewMiscHelper::GetCircleRandomPoints({5, 5}, 2, 50)) {
        EXPECT_LE(glm::distance(point, Vec2(5, 5)), 2.001f);
    }
}

TEST_F(UtilitiesTest, PicksAndDifferences) {
    int ones = 0;
    // The 3 is excluded and repeats do not add weight, so 1 and 2 are equally likely: about 200 of
    // 400. Weighted by its five entries, 1 would come up about 333 times.
    for (int i = 0; i < 400; ++i) ones += NewMiscHelper::Random(std::vector{1, 1, 1, 1, 1, 2, 3}, 3) == 1;
    EXPECT_NEAR(ones, 200, 40);
    EXPECT_EQ(NewMiscHelper::Random(std::vector{2, 2}, 2), 0);

    std::vector<std::string> first{"a1", "b1", "a2", "c1"}, second, kept;
    // Evaluated while it is read, so the "c9" added afterwards still removes "c1". "a2" drops out
    // because its key was already given by "a1". Both lists must outlive the result.
    auto difference = NewMiscHelper::ExceptBy(first, second, [](const std::string& text) { return text[0]; });
    second.push_back("c9");
    for (const std::string& text : difference) kept.push_back(text);
    EXPECT_THAT(kept, ElementsAre("a1", "b1"));

    BoolCache<Ref<Object>> cache;
    cache.InitWithValidation(nullptr);
    EXPECT_FALSE(cache);
    cache.InitWithValidation(Object::Create("Slot"));
    EXPECT_TRUE(cache);
}

TEST_F(UtilitiesTest, WalksBreadthFirstThroughInactiveObjectsAndWrapsRoundSiblings) {
    Object& a = Tree("A(B(DE)C(F))");
    a.Find("B")->SetActive(false);
    std::string order;
    for (const Ref<Object>& object : TransformHelper::GetAllChildren(a)) order += object->name;
    EXPECT_EQ(order, "ABCDEF");

    EXPECT_EQ(TransformHelper::NextChild(*a.Find("E")).name, "D");
    EXPECT_EQ(TransformHelper::PrevChild(*a.Find("B")).name, "C");
    // Objects without a parent count as siblings of each other, so the last one wraps round to the
    // first.
    EXPECT_EQ(&TransformHelper::NextChild(Object::Create("Z")), &a);

    const Ref<Mark> onA = a.Add<Mark>(), onB = a.Find("B")->Add<Mark>();
    EXPECT_EQ(TransformHelper::GetComponentInParent<Mark>(*a.Find("D")), onB);
    // The direct parent counted although inactive, but from G the search passes over the inactive
    // B, further up, and ends at A.
    EXPECT_EQ(TransformHelper::GetComponentInParent<Mark>(a.Find("D")->AddChild("G")), onA);
    EXPECT_FALSE(TransformHelper::GetComponentInParent<Mark>(a));
}

TEST_F(UtilitiesTest, Geometry) {
    Object& a = Tree("A(B(D)C)");
    a.Find("D")->SetLocalPosition({1, 0, 2});
    TransformHelper::SetPositionByChild(a, *a.Find("D"), {10, 0, 10});
    // D sits at {1, 0, 2} within the tree, so A has to go to {10 - 1, 0, 10 - 2}.
    EXPECT_EQ(a.Position(), Vec3(9, 0, 8));
    TransformHelper::SetPositionByChild(*a.Find("D"), a, {0, 0, 0});
    EXPECT_EQ(a.Position(), Vec3(0));
    EXPECT_EQ(a.Find("D")->Position(), Vec3(1, 0, 2));

    const Ref<Mark> far = a.Find("D")->Add<Mark>(), near = a.Find("C")->Add<Mark>(), tied = a.Find("B")->Add<Mark>();
    // B and C are both at distance 0 and keep the order in which they were given.
    EXPECT_THAT(TransformHelper::GetNearestTargets<Mark>(a, {far, near, tied}), ElementsAre(near, tied, far));
    a.Find("C")->SetLocalPosition({1000, 0, 0});
    EXPECT_FALSE(TransformHelper::GetClosestTarget({a.Find("C")}, a));

    RectTransform& from = RectTransform::Of(Object::Create("From"));
    RectTransform& to = RectTransform::Of(Object::Create("To"));
    from.SetPivot({0, 0});
    from.SetAnchoredPosition({300, 200});
    to.SetPivot({1, 1});
    // The pivots are opposite corners, so copying the position alone would not bring the centres
    // together.
    to.SetAnchoredPosition(TransformHelper::SwitchToRectTransform(from, to));
    EXPECT_EQ(to.WorldCenter(), from.WorldCenter());
}

TEST_F(UtilitiesTest, APairedLoopGoesDepthFirstAndLeavesOutWhatHasNoPartner) {
    using Node = Ref<Object>;
    std::string visits;
    const LoopInfo<Node> info{
        [](const Node& node) { return node->ChildCount(); },
        [&](const Node& first, const Node& second) { visits += first->name + second->name + " "; },
        [](const Node& node, int i) { return node->Child(i).name == "-" ? Node() : Node(node->Child(i)); },
    };
    // b has two children more than B, which gives a single warning and no visit for x and y. The
    // "-" yields an empty node, so f is left out silently, and so is G, for which c has no second
    // child.
    PairedLoop::Loop(info, Tree("A(B(D)C(-G)H)"), Tree("a(b(dxy)c(f)h)"));
    EXPECT_EQ(visits, "Aa Bb Dd Cc Hh ");
    EXPECT_EQ(TimesLogged("Couldn't process loop"), 1);
    EXPECT_EQ(TimesLogged("Couldn't process loop as 1 >= 1 (first: 1, second: 3)"), 1);
}

}  // namespace

}  // namespace services
