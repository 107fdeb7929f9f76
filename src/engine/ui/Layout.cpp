/*
 * Queues the roots of changed layouts and rebuilds them together. MarkForRebuild climbs to the
 * outermost group and stores it in the world's Queue; RebuildMarked empties that queue and runs
 * InputPass and then SetPass for each axis. MinSize, PreferredSize and FlexibleSize read what the
 * elements answer at that moment, so whatever an element calculates must be ready from its input
 * pass.
 */
#include "engine/ui/Layout.h"

#include "engine/core/Errors.h"
#include "engine/scene/World.h"

namespace engine {

void DrivenTracker::Add(RectTransform& child, unsigned properties) {
    _entries.emplace_back(child, properties);
}

// A child may have been added several times, and its entries are merged: PositionX (2) and SizeX
// (8) give 10.
unsigned DrivenTracker::PropertiesOf(const RectTransform& child) const {
    unsigned all = 0;
    for (const auto& [rect, properties] : _entries) {
        if (rect == &child) all |= properties;
    }
    return all;
}

namespace layout {
namespace {

struct Queue {
    std::vector<Ref<Object>> roots;
    bool rebuilding = false;
};

template <class Role>
std::vector<Ref<Role>> Enabled(const Object& object) {
    std::vector<Ref<Role>> found = object.GetAll<Role>();
    std::erase_if(found, [](const Ref<Role>& role) { return !role.template As<Component>()->IsActiveAndEnabled(); });
    return found;
}

bool HasGroup(const Object& object) {
    return !Enabled<ILayoutGroup>(object).empty();
}

// Goes below an object only if it has an enabled group, but asks the object's own elements in
// either case. Children come first so that a group that is also an element can build on their
// sizes.
void InputPass(const Object& object, int axis) {
    if (HasGroup(object)) {
        for (const Ref<Object>& child : object.Children()) InputPass(*child, axis);
    }
    for (const Ref<ILayoutElement>& element : Enabled<ILayoutElement>(object)) {
        axis == 0 ? element->CalculateLayoutInputHorizontal() : element->CalculateLayoutInputVertical();
    }
}

void SetPass(const Object& object, int axis) {
    const std::vector<Ref<ILayoutGroup>> groups = Enabled<ILayoutGroup>(object);
    if (groups.empty()) return;
    // The object's groups place the children before the recursion, so a nested group works within
    // a rectangle that is already set.
    for (const Ref<ILayoutGroup>& group : groups) axis == 0 ? group->SetLayoutHorizontal() : group->SetLayoutVertical();
    for (const Ref<Object>& child : object.Children()) SetPass(*child, axis);
}

void Rebuild(const Object& root) {
    // The horizontal axis is finished for the whole tree before the vertical one starts, so a
    // height may depend on a final width.
    for (const int axis : {0, 1}) {
        InputPass(root, axis);
        SetPass(root, axis);
    }
}

int Depth(const Ref<Object>& object) {
    return object ? 1 + Depth(object->Parent()) : 0;
}

float Requested(const RectTransform& rect, float (ILayoutElement::*size)() const) {
    std::pair<int, float> best{std::numeric_limits<int>::min(), 0};
    for (const Ref<ILayoutElement>& element : Enabled<ILayoutElement>(rect.GetObject())) {
        const float value = (*element.*size)();
        // Pairs compare by priority first and by value second: 40 and 60 at equal priority give
        // 60. A negative value is skipped whatever its priority, so -1 at priority 1 leaves 80 at
        // priority 0 standing.
        if (value >= 0) best = std::max(best, {element->LayoutPriority(), value});
    }
    return best.second;
}

}  // namespace

// The climb ends at the first parent without an enabled group, so a rectangle outside any group
// becomes its own root. Each root is queued once, however often it is marked.
void MarkForRebuild(RectTransform& rect) {
    Ref<Object> root = rect.GetObject();
    while (root->Parent() && HasGroup(*root->Parent())) root = root->Parent();
    std::vector<Ref<Object>>& roots = World::State<Queue>().roots;
    if (std::ranges::find(roots, root) == roots.end()) roots.push_back(root);
}

void ForceRebuild(RectTransform& rect) {
    Rebuild(rect.GetObject());
}

bool IsRebuilding() {
    return World::State<Queue>().rebuilding;
}

void RebuildMarked() {
    Queue& queue = World::State<Queue>();
    if (queue.roots.empty()) return;
    // Taken out before the work starts, so marks made during the rebuild go into an empty queue
    // and wait for the next call, and the loop's list does not change under it.
    std::vector<Ref<Object>> roots = std::exchange(queue.roots, {});
    // Outer roots go first, and equal depths keep the order of marking. A reference that has
    // become null has depth 0 and is skipped in the loop.
    std::ranges::stable_sort(roots, {}, Depth);
    queue.rebuilding = true;
    for (const Ref<Object>& root : roots) {
        if (root) Guarded({"layout"}, [&] { Rebuild(*root); });
    }
    queue.rebuilding = false;
}

float MinSize(const RectTransform& rect, int axis) {
    return Requested(rect, axis == 0 ? &ILayoutElement::MinWidth : &ILayoutElement::MinHeight);
}

float PreferredSize(const RectTransform& rect, int axis) {
    return std::max(MinSize(rect, axis),
                    Requested(rect, axis == 0 ? &ILayoutElement::PreferredWidth : &ILayoutElement::PreferredHeight));
}

float FlexibleSize(const RectTransform& rect, int axis) {
    return Requested(rect, axis == 0 ? &ILayoutElement::FlexibleWidth : &ILayoutElement::FlexibleHeight);
}

}  // namespace layout
}  // namespace engine
