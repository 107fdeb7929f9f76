/*
 * Exercises the pools of components and the reusable temporary collections. Items go out through
 * Get() and come back through Add(), which deactivates them; the tests check which object comes
 * out next, when new ones are made and what is refused.
 */
#include "services/pools/EnumPool.h"
#include "services/pools/ObjectPool.h"
#include "services/pools/TempArray.h"
#include "support/EngineTest.h"

namespace services {
namespace {

using testing::ElementsAre;
using testing::StrEq;
using testing::ThrowsMessage;

struct Item : Component {};
struct Stranger : Component {};
enum class Kind { Small, Large, Unlisted };
using KindPool = PoolSystem::EnumPool<Item, Kind>;

Template<Item> ItemTemplate(std::string name) {
    return {std::move(name), [](Object& root) { root.Add<Item>(); }};
}

class PoolsTest : public testing_support::EngineTest {
protected:
    // Prefabs and Types belong together by index. Their order differs from that of the enum, so a
    // pool that used the enum's value as the index would hand out the wrong kind.
    PoolsTest() {
        pool.Prefabs = {ItemTemplate("Large"), ItemTemplate("Small")};
        pool.Types = {Kind::Large, Kind::Small};
        pool.Parent = pool.GetObject();
    }

    KindPool& pool = Object::Create("Pool").Add<KindPool>();
};

TEST_F(PoolsTest, ReusesInOrderAndNeverHandsOutOneObjectTwiceOrADeadOne) {
    const Ref<Item> a = pool.Get(Kind::Small), b = pool.Get(Kind::Small), dead = pool.Get(Kind::Small);
    EXPECT_EQ(a->GetObject().name, "Small");
    // "a" is returned twice but may be queued once, or two callers would share it.
    for (const Ref<Item>& item : {a, dead, a, b}) pool.Add(item, Kind::Small);
    EXPECT_FALSE(a->GetObject().IsActiveSelf());
    dead->GetObject().Destroy();
    Step();

    EXPECT_EQ(pool.Get(Kind::Large)->GetObject().name, "Large");
    EXPECT_EQ(pool.Get(Kind::Small), a);
    EXPECT_EQ(pool.Get(Kind::Small), b);
    EXPECT_TRUE(a->GetObject().IsActiveSelf());
    // With "a" and "b" out again and the third destroyed, a new object is due.
    EXPECT_THAT(pool.Get(Kind::Small), testing::Not(testing::AnyOf(a, b, dead)));
}

TEST_F(PoolsTest, CreatesAheadInStretches) {
    pool.PreSpawnCount = {{Kind::Small, 500}, {Kind::Large, 600}};
    pool.Get(Kind::Small);
    // Half of the 500 + 600 objects exist after the first call, including the one handed out; the
    // next steps bring the rest.
    EXPECT_EQ(pool.GetObject().ChildCount(), 550);
    Step(2);
    EXPECT_EQ(pool.GetObject().ChildCount(), 1100);
    EXPECT_FALSE(pool.GetObject().Child(1099).IsActiveSelf());
}

TEST_F(PoolsTest, RefusesUnknownKeysAndOperationsThatItLacks) {
    const Ref<Item> item = pool.GetRandom();
    // Unlisted is missing from Types, so its index is -1.
    EXPECT_THAT([&] { pool.Get(Kind::Unlisted); }, ThrowsMessage<std::out_of_range>(StrEq("-1 is not in the prefabs")));
    EXPECT_THAT([&] { pool.Add(item, 2); }, ThrowsMessage<std::out_of_range>(StrEq("2 is not in the prefabs")));
    // The refused Add() must leave the item as it was.
    EXPECT_TRUE(item->GetObject().IsActiveSelf());
    EXPECT_THAT([&] { pool.Get(); }, ThrowsMessage<std::logic_error>(StrEq("Not allowed")));
    EXPECT_THAT([&] { pool.Add(item); }, ThrowsMessage<std::logic_error>(StrEq("Forgot to implement")));
}

TEST_F(PoolsTest, TheUntypedInterfaceForwards) {
    auto& single = Object::Create("Single").Add<PoolSystem::ObjectPool<Item>>();
    single.Prefab = ItemTemplate("Item");
    PoolSystem::IPool& untyped = single;
    const Ref<Item> item = untyped.Get<Item>();
    untyped.Add(item);
    EXPECT_EQ(single.Get(), item);
    EXPECT_FALSE(untyped.Get<Stranger>());
}

TEST(TempCollections, ReuseStorageButNeverItsContents) {
    TempList<short> list = TempListHelper::Create(std::vector<short>{4, 5, 6});
    EXPECT_EQ(list.AddAny(std::string("no")), -1);
    EXPECT_EQ(list.AddAny(short{7}), 3);
    EXPECT_THROW(list.RemoveAt(4), std::out_of_range);
    const short* storage = &list[0];
    list.Dispose();

    TempArray<short> array(3);
    // The same address proves that the disposed list's buffer is used again. The zeros found below
    // prove that its 4, 5 and 6 are gone.
    EXPECT_EQ(array.Raw().data(), storage);
    array[0] = 9;
    array.Swap(0, 2);
    const TempArray<short> clone = array.Clone();
    array.Clear();
    EXPECT_THAT(std::vector(clone.begin(), clone.end()), ElementsAre(0, 0, 9));
    // 1.5 is a double, and the cast to short accepts no other type.
    EXPECT_THROW(array.SetAny(0, 1.5), std::bad_any_cast);
}

}  // namespace

}  // namespace services
