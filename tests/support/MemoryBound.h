#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

namespace testing_support {

/// Whether an address space can be held to a budget. The sanitizer's allocator reserves its space up front, so there
/// only the time is bounded.
bool CanBoundMemory();

/// How a piece of work went in a process of its own.
struct BoundedRun {
    bool finished = false;  ///< It returned within its time, within its budget, and no allocation was refused.
    std::string said;       ///< What the work returned when it finished, and otherwise why it did not.
    std::size_t grew = 0;   ///< How far its resident memory grew at most, in bytes.
    double seconds = 0;
};

/// Runs `work` in a forked child, whose address space may grow by `budget` bytes beyond what it has when the work
/// begins (with no limit when there is no budget, or where `CanBoundMemory` is false), and which is ended after
/// `seconds`. What the heap held free at the fork is taken first, so that all that the work takes counts. An allocation
/// that is refused counts as running out whether or not the work copes with it: SQLite's allocator and `operator new`
/// are both watched, so no connection of SQLite's may be open. The work must not use the test's assertions, which the
/// child cannot report.
BoundedRun RunBounded(const std::function<std::string()>& work, std::optional<std::size_t> budget, double seconds);

/// The memory that one start of the game on a store of `storeBytes` bytes may take: four times the bytes and 8 MiB
/// beyond what a start on the same rows undamaged took, `undamaged`, where that was measured.
std::size_t StartBudget(std::size_t storeBytes, std::optional<std::size_t> undamaged = {});

/// The seconds that one start of the game may take on a loaded machine, more in a build that is slower.
double StartSeconds();

}  // namespace testing_support
