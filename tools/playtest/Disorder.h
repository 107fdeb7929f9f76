#pragma once

#include <string>
#include <vector>

namespace playtest {

/// What is wrong with a level between waves, once nothing moves any more: a figure that is neither on its cells, in
/// its slot nor next in line, a gap or a dead slot on the table, a badge that lies, a debt. Empty when all is well.
std::vector<std::string> FindDisorder();

}  // namespace playtest
