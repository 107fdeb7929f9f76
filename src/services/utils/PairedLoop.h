#pragma once

#include "services/Prelude.h"

namespace services {

/// How to walk a hierarchy of `Node`s, which test false when missing, as a `Ref` or a pointer does.
template <class Node>
struct LoopInfo {
    std::function<int(const Node&)> Count;
    std::function<void(const Node&, const Node&)> OnIterate;
    std::function<Node(const Node&, int)> GetChild;
};

/// Walks two hierarchies side by side, depth first, and visits the nodes that stand in the same position.
/// Where one has fewer children than the other, that is logged and the rest are left out.
class PairedLoop {
public:
    template <class Node>
    static void Loop(const LoopInfo<Node>& info, const std::type_identity_t<Node>& target1,
                     const std::type_identity_t<Node>& target2) {
        info.OnIterate(target1, target2);
        const int firstCount = info.Count(target1);
        const int secondCount = info.Count(target2);
        for (int i = 0; i < std::min(firstCount, secondCount); ++i) {
            const Node first = info.GetChild(target1, i);
            const Node second = info.GetChild(target2, i);
            if (!first || !second) return;
            Loop(info, first, second);
        }
        ReportMismatch(firstCount, secondCount);
    }

    template <class Node>
    static void Loop(const LoopInfo<Node>& info, const std::vector<Node>& targets1, const std::vector<Node>& targets2) {
        for (std::size_t i = 0; i < std::min(targets1.size(), targets2.size()); ++i) {
            Loop(info, targets1[i], targets2[i]);
        }
        ReportMismatch(static_cast<int>(targets1.size()), static_cast<int>(targets2.size()));
    }

private:
    static void ReportMismatch(int first, int second) {
        if (first == second) return;
        log::Error("Couldn't process loop as {0} >= {0} (first: {1}, second: {2})", std::min(first, second), first,
                   second);
    }
};

}  // namespace services
